#pragma once
// The upgrade screen as `bistro shot --screen` pictures it: with every pad of the world
// built, and the purse and levels set for the state pictured.
namespace bistro::shop {

void AddShopShotScreens();

}  // namespace bistro::shop
