#pragma once

namespace bistro::kitchen {

// Registers this folder's component and asset classes; safe to call more than once.
void RegisterKitchenClasses();

}  // namespace bistro::kitchen
