#pragma once

namespace bistro::staff {

// Registers this folder's component and asset classes; safe to call more than once.
void RegisterStaffClasses();

}  // namespace bistro::staff
