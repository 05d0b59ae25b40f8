#pragma once

namespace bistro::progression {

// Unlockable pads and the conditions that ask about them.
void RegisterUnlockableClasses();

}  // namespace bistro::progression
