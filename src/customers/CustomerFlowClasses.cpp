/*
 * Enters the customer flow components in the global class registry, from spawning and counting to
 * orders and doors; the includes are there because the registry's template needs each complete
 * class.
 */
#include "customers/CustomerFlowClasses.h"

#include "customers/CustomerCountManager.h"
#include "customers/CustomerManager.h"
#include "customers/CustomerOrderProvider.h"
#include "customers/CustomerOrderProviderImpl_R1.h"
#include "customers/CustomerOrderProviderImpl_R2.h"
#include "customers/CustomerRushManager.h"
#include "customers/CustomerSpawner.h"
#include "customers/DoorManager.h"
#include "customers/DoorPart.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"

namespace bistro::customers {

void RegisterCustomerFlowClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<CustomerManager>();
    r.AddComponent<CustomerSpawner>();
    r.AddComponent<CustomerCountManager>();
    r.AddComponent<CustomerRushManager>();
    r.AddComponent<CustomerOrderProvider>();
    // Only the two variants are entered, not their base: CustomerOrderProviderImpl leaves
    // GetRandomItemCount pure virtual, so no instance of it can be made.
    r.AddComponent<CustomerOrderProviderImpl_R1>();
    r.AddComponent<CustomerOrderProviderImpl_R2>();
    r.AddComponent<DoorManager>();
    r.AddComponent<DoorPart>();
}

}  // namespace bistro::customers
