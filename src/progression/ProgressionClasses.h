#pragma once

namespace bistro::progression {

// Upgrade packs and the upgrade condition (the upgrades themselves are frame/upgrades).
void RegisterProgressionClasses();

}  // namespace bistro::progression
