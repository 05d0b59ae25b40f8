/*
 * Registers the shop's component types in the global class registry and forwards upgrade events to
 * analytics. RegisterShopClasses also adds the shot screens, while AddShopStartHooks leaves the
 * analytics subscription to the application's start hook. The connection is kept in
 * per-application state, which is how a repeated call knows that one already exists.
 */
#include "shop/ShopClasses.h"

#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Application.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/Reflection.h"
#include "services/AnalyticsManager.h"
#include "shop/LevelProgress_Circle.h"
#include "shop/ShopShotScreens.h"
#include "shop/ShowUpgradeScreenButton.h"
#include "shop/UnlockableAnalytics.h"
#include "shop/UnlockableMetadataProvider.h"
#include "shop/UnlockablePopup.h"
#include "shop/UnlockableSequenceFinder.h"
#include "shop/UpgradeEffect.h"
#include "shop/UpgradeInfoDisplayer.h"
#include "shop/UpgradePackDisplayer.h"
#include "shop/UpgradePackDisplayerPopulator.h"
#include "shop/UpgradePanel.h"
#include "shop/UpgradeScreen.h"
#include "shop/WorldTriggerUnlockablePriceOverrider.h"

namespace bistro::shop {

namespace {

struct Statics {
    platform::EventConnection upgrades;
};

}  // namespace

void RegisterShopClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<UpgradeScreen>();
    r.AddComponent<UpgradeEffect>();
    r.AddComponent<UpgradeEffect_Particle>();
    r.AddComponent<UpgradeEffect_ParticleAnimation>();
    r.AddComponent<UpgradeInfoDisplayer>();
    r.AddComponent<UpgradePackDisplayer>();
    r.AddComponent<UpgradePackDisplayerPopulator>();
    r.AddComponent<ShowUpgradeScreenButton>();
    r.AddComponent<LevelProgress_Circle>();
    r.AddComponent<UpgradePanel>();
    r.AddComponent<UnlockablePopup>();
    r.AddComponent<UnlockableAnalytics>();
    r.AddComponent<UnlockableSequenceFinder>();
    r.AddComponent<WorldTriggerUnlockablePriceOverrider>();
    r.AddComponent<UnlockableMetadataProvider>();
    AddShopShotScreens();
}

void ReportUpgradesToAnalytics(platform::Application& app) {
    Statics& s = app.State<Statics>();
    // A live connection is left alone; a second one would send each event twice.
    if (s.upgrades.connected()) return;
    // AnyUpgraded covers all upgrades, so one handler is enough: an upgrade with key "oven" is
    // sent as "Upgrade:oven".
    s.upgrades = frame::UpgradeInfo::AnyUpgraded().Connect([](const frame::UpgradeInfo& upgrade) {
        services::AnalyticsManager::TrackDesignEvent("Upgrade:" + upgrade.key);
    });
}

void AddShopStartHooks(platform::Application& app) {
    // The hook holds the application by reference, so it must not run after that application is
    // gone.
    app.AddStartHook([&app] { ReportUpgradesToAnalytics(app); });
}

}  // namespace bistro::shop
