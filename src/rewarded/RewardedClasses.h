#pragma once

namespace bistro::rewarded {

void RegisterRewardedClasses();

}  // namespace bistro::rewarded
