#include "shop/ShopShotScreens.h"

#include <cstdint>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/ShotScreens.h"
#include "presentation/GamePlayPanel.h"
#include "progression/Unlockable.h"
#include "shop/UpgradeInfoDisplayer.h"
#include "shop/UpgradePanel.h"
#include "shop/UpgradeScreen.h"

namespace bistro::shop {

namespace {

using platform::Application;

enum class Look { Affordable, Unaffordable, Maxed };

// Game seconds after the last pad was unlocked before the screen opens.
constexpr double kAppearSeconds = 2.0;

struct Statics {
    double builtAt = 0.0;  // game seconds
};

// The cash each row of the screen is given to picture the affordable state: enough for the
// first levels, short of the dearest, so both looks of the button appear.
constexpr std::int64_t kAffordableCash = 400;

// In a world whose start panel has been dismissed, as a player sees the screen.
bool Playing(Application& app) {
    const platform::Scene* world = app.activeScene();
    const auto* play = app.FindObjectOfType<presentation::GamePlayPanel>();
    return world && app.BuildIndexOf(world->name()) > 0 && play && play->IsActive();
}

// Every pad unlocked, and its content given the time to appear: workers join the world
// only once their pad's appear animation has ended.
bool Built(Application& app) {
    bool built = true;
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true)) {
        if (u->IsUnlocked()) continue;
        u->ForceUnlock();
        built = false;
    }
    if (!built) app.State<Statics>().builtAt = app.time().time;
    return built && app.time().time - app.State<Statics>().builtAt >= kAppearSeconds;
}

bool Open(Application& app, Look look) {
    if (!Playing(app) || !Built(app)) return false;
    auto* panel = app.FindObjectOfType<UpgradePanel>(true);
    auto* screen = app.FindObjectOfType<UpgradeScreen>(true);
    if (!panel || !screen) return false;
    for (progression::UpgradePack* pack : screen->GetAll()) {
        if (!pack) continue;
        for (frame::UpgradeInfo* upgrade : pack->upgrades)
            if (upgrade && look == Look::Maxed) upgrade->FullUpgrade();
    }
    // The purse the rows pay from, as the first row names it.
    if (auto* row = app.FindObjectOfType<UpgradeInfoDisplayer>(true);
        row && row->scriptableResourceManager && row->currency) {
        if (economy::ResourceManager* purse = row->scriptableResourceManager->Manager()) {
            const std::int64_t held = purse->GetResourceCount(row->currency);
            const std::int64_t wanted = look == Look::Affordable ? kAffordableCash : 0;
            if (held > wanted) purse->RemoveResource(row->currency, held - wanted);
            if (held < wanted) purse->AddResource(row->currency, wanted - held);
        }
    }
    panel->Show();
    return true;
}

}  // namespace

void AddShopShotScreens() {
    platform::ShotScreens& screens = platform::ShotScreens::Global();
    screens.Add({"upgrades", "the upgrade screen of a built world, some levels within the purse",
                 [](Application& app) { return Open(app, Look::Affordable); }, 3.0f, nullptr});
    screens.Add({"upgrades-ad", "the upgrade screen with an empty purse: every level offers an ad",
                 [](Application& app) { return Open(app, Look::Unaffordable); }, 3.0f, nullptr});
    screens.Add({"upgrades-maxed", "the upgrade screen with every level bought",
                 [](Application& app) { return Open(app, Look::Maxed); }, 3.0f, nullptr});
}

}  // namespace bistro::shop
