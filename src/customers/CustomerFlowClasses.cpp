#include "customers/CustomerFlowClasses.h"

#include "platform/core/Reflection.h"

namespace bistro::customers {

void RegisterCustomerFlowClasses() {
    [[maybe_unused]] platform::ClassRegistry& r = platform::ClassRegistry::Global();
}

}  // namespace bistro::customers
