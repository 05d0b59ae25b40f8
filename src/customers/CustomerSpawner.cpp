/*
 * Turns an order into a customer placed at the entrance. Both TrySpawn variants differ only in the
 * order they request and the template they use; they return null without a provider or an order,
 * and otherwise share Spawn, which passes on this spawner's tables, seats and register.
 */
#include "customers/CustomerSpawner.h"

#include "platform/core/Transform.h"

namespace bistro::customers {

Humanoid_Customer* CustomerSpawner::TrySpawn() {
    CustomerOrderProvider* provider = orderProvider.Get();
    if (!provider) return nullptr;
    std::optional<CustomerOrder> order = provider->GetOrder();
    if (!order) return nullptr;
    return Spawn(customerTemplate.Get(), std::move(*order));
}

Humanoid_Customer* CustomerSpawner::TrySpawnAllCustomer() {
    CustomerOrderProvider* provider = orderProvider.Get();
    if (!provider) return nullptr;
    std::optional<CustomerOrder> order = provider->GetAllOrder();
    if (!order) return nullptr;
    return Spawn(allCustomerTemplate.Get(), std::move(*order));
}

Humanoid_Customer* CustomerSpawner::Spawn(Humanoid_Customer* from, CustomerOrder order) {
    const platform::SceneObject* at = entrance.Get();
    // Without an entrance the customer appears at the spawner's own position and rotation.
    const platform::Transform& t = at ? at->transform() : transform();
    return Humanoid_Customer::Create(from, t.position(), t.rotation(), std::move(order),
                                     dishTableProvider.Get(), diningSeatProvider.Get(),
                                     customerRegister.Get());
}

}  // namespace bistro::customers
