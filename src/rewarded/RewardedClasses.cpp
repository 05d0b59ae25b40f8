/*
 * Registers the component classes of the rewarded feature and the named shots that picture it.
 * Each shot has a callback that pushes the application towards the wanted state and returns
 * whether it got there. The two offer shots share OffersDue, which clears the waits, and
 * ShownOffer, which looks for the result; the free-ticket shot shows its screen directly.
 */
#include "rewarded/RewardedClasses.h"

#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/ShotScreens.h"
#include "presentation/StartPanel.h"
#include "rewarded/FreeTicketScreen.h"
#include "rewarded/FrenzyReservedShelver.h"
#include "rewarded/TicketHelper.h"
#include "rewarded/TicketUIManager.h"
#include "rewarded/UIRewardedAdIconBackgroundChanger.h"
#include "rewarded/UIRewardedBoosts.h"
#include "rewarded/UIRewardedImpl_DishTableRefill.h"
#include "rewarded/UIRewardedManager.h"

namespace bistro::rewarded {

namespace {

using platform::Application;

// A missing scene or a build index of 0 or below does not count as a world, so the callbacks
// return false there.
bool InWorld(Application& app) {
    const platform::Scene* world = app.activeScene();
    return world && app.BuildIndexOf(world->name()) > 0;
}

// Past the start panel, every offer due at once, as a player who has played a while sees
// the column.
bool OffersDue(Application& app) {
    if (!InWorld(app)) return false;
    // A start panel that is still active is tapped away first; without one this step is skipped.
    if (presentation::StartPanel* start = presentation::StartPanel::Instance();
        start && start->IsActive())
        start->TapToStart();
    for (UIRewardedManager* m : app.FindObjectsOfType<UIRewardedManager>()) {
        if (!m->remote) continue;
        // The reference writes into the settings object itself, so managers that share one
        // `remote` all see the zeros, whichever of them is visited first.
        services::Rewarded_RemoteData& r = m->remote->remoteObject;
        r.playerSpeedBoostInterval = r.customerRushInterval = r.frenzyInterval = r.refillInterval =
            0;
        // Zero means no time limit here: a shown offer stays until it is taken and cannot be
        // withdrawn before the picture.
        r.playerSpeedBoostAvailableDuration = r.customerRushAvailableDuration =
            r.frenzyAvailableDuration = r.refillAvailableDuration = 0;
    }
    return true;
}

// Looks for the speed boost alone. A customer rush or frenzy on show does not count, and the
// result is null until the speed boost itself is shown.
UIRewardedManager* ShownOffer(Application& app) {
    for (UIRewardedManager* m : app.FindObjectsOfType<UIRewardedManager>())
        if (m->IsAvailableAndShown() && dynamic_cast<UIRewardedImpl_PlayerSpeedBoost*>(m->Impl()))
            return m;
    return nullptr;
}

void AddShotScreens() {
    platform::ShotScreens& screens = platform::ShotScreens::Global();
    screens.Add({"offers", "the rewarded-offer column with its offers on show",
                 [](Application& app) { return OffersDue(app) && ShownOffer(app); }, 0.0f,
                 nullptr});
    screens.Add({"offer-running", "a speed boost taken, counting down in the offer column",
                 [](Application& app) {
                     // OffersDue has to come before the search, since it removes the waits that
                     // keep the offer from showing. Apply then takes the offer in the same call
                     // that finds it.
                     if (!OffersDue(app)) return false;
                     UIRewardedManager* m = ShownOffer(app);
                     if (!m) return false;
                     m->Apply();
                     return true;
                 },
                 0.0f, nullptr});
    screens.Add({"free-ticket", "the screen that gives the player free tickets",
                 [](Application& app) {
                     auto* screen = app.FindObjectOfType<FreeTicketScreen>(true);
                     // All three conditions are checked before Show, so a failed attempt returns
                     // false and leaves the screen as it was.
                     if (!InWorld(app) || !screen || !screen->uiScreen) return false;
                     screen->uiScreen->Show();
                     return true;
                 },
                 // In the picture's own frame: the autoplayer's steering finger would claim it.
                 1.0f / 60.0f, nullptr});
}

}  // namespace

// Has no guard against a repeat: a second call would pass each class and shot to the global
// registries again.
void RegisterRewardedClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<TicketHelper>();
    r.AddComponent<UIRewardedImpl_PlayerSpeedBoost>();
    r.AddComponent<UIRewardedImpl_CustomerRush>();
    r.AddComponent<UIRewardedImpl_Frenzy>();
    r.AddComponent<UIRewardedImpl_DishTableRefill>();
    r.AddComponent<UIRewardedManager>();
    r.AddComponent<TicketUIManager>();
    r.AddComponent<TicketButtonActiveManager>();
    r.AddComponent<FreeTicketScreen>();
    r.AddComponent<UIRewardedAdIconBackgroundChanger>();
    r.AddComponent<FrenzyReservedShelver>();
    AddShotScreens();
}

}  // namespace bistro::rewarded
