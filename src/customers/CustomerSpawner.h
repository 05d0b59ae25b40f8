#pragma once
// Makes customers at the entrance: a regular one with an order from the order provider, or
// an all-customer who takes every serving of one dish. Nothing when no dish is available.
#include "customers/CustomerOrderProvider.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

class CustomerSpawner : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerSpawner";

    platform::Ref<Humanoid_Customer> customerTemplate;
    platform::Ref<Humanoid_Customer> allCustomerTemplate;
    platform::Ref<CustomerOrderProvider> orderProvider;
    platform::Ref<DishTableProvider> dishTableProvider;
    platform::Ref<DiningSeatProvider> diningSeatProvider;
    platform::Ref<Register> customerRegister;
    platform::Ref<platform::SceneObject> entrance;  // where customers appear and return to

    Humanoid_Customer* TrySpawn();
    Humanoid_Customer* TrySpawnAllCustomer();
    // A customer of any template with the given order, at the entrance, with this spawner's
    // providers and register (the rush uses its own template).
    Humanoid_Customer* Spawn(Humanoid_Customer* from, CustomerOrder order);

    CustomerOrderProvider* OrderProvider() const { return orderProvider.Get(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("customerTemplate", &CustomerSpawner::customerTemplate);
        b.Field("allCustomerTemplate", &CustomerSpawner::allCustomerTemplate);
        b.Field("orderProvider", &CustomerSpawner::orderProvider);
        b.Field("dishTableProvider", &CustomerSpawner::dishTableProvider);
        b.Field("diningSeatProvider", &CustomerSpawner::diningSeatProvider);
        b.Field("customerRegister", &CustomerSpawner::customerRegister);
        b.Field("entrance", &CustomerSpawner::entrance);
        b.Rule("customerTemplate", "must name the regular customer template",
               [](const CustomerSpawner& s) { return static_cast<bool>(s.customerTemplate); });
        b.Rule("orderProvider", "must name the order provider",
               [](const CustomerSpawner& s) { return static_cast<bool>(s.orderProvider); });
        b.Rule("entrance", "must name the entrance",
               [](const CustomerSpawner& s) { return static_cast<bool>(s.entrance); });
    }
};

}  // namespace bistro::customers
