#include "customers/CustomersClasses.h"

#include "customers/CustomerQueue.h"
#include "platform/core/Reflection.h"

namespace bistro::customers {

void RegisterCustomersClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<CustomerQueue>();
}

}  // namespace bistro::customers
