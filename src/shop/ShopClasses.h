#pragma once
// The shop's classes: the upgrade screen, the advertisement unlocks, the travel price and the
// pads' names; its shot screens; and what it needs hooked up when a game starts.
namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::shop {

void RegisterShopClasses();
// Every raised upgrade level goes to analytics as "Upgrade:<key>", whoever raised it.
void ReportUpgradesToAnalytics(platform::Application& app);
void AddShopStartHooks(platform::Application& app);

}  // namespace bistro::shop
