#pragma once

namespace bistro::progression {

// Upgrades, packs and their conditions.
void RegisterProgressionClasses();

}  // namespace bistro::progression
