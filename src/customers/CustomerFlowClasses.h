#pragma once

namespace bistro::customers {

// Registers this folder's component and asset classes; safe to call more than once.
void RegisterCustomerFlowClasses();

}  // namespace bistro::customers
