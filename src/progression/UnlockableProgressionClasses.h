#pragma once

namespace bistro::progression {

// Registers this folder's component and asset classes; safe to call more than once.
void RegisterUnlockableProgressionClasses();

}  // namespace bistro::progression
