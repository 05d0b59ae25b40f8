#pragma once

namespace bistro::kitchen {

// Registers this folder's component and asset classes; safe to call more than once.
void RegisterStationClasses();

}  // namespace bistro::kitchen
