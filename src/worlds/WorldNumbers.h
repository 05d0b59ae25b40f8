#pragma once
// The current world as the per-world keys name it: the world number, index + 1.
#include <string>

namespace bistro::worlds {

// The world index manager's current index + 1; without one, the stored index + 1.
int CurrentWorldNumber();

}  // namespace bistro::worlds
