#pragma once

namespace bistro::ads {

// The ad classes, and the ad screens `bistro shot --screen` can open.
void RegisterAdsClasses();

}  // namespace bistro::ads
