#pragma once
// Brings customers into the restaurant: a regular one every SpawnInterval while fewer than
// the allowed number are inside (retried every frame until one comes), one more right after
// each checkout, and an all-customer at a designer interval, one at a time: the next
// interval starts only once the previous all-customer has taken its first serving.
#include "characters/cameras/CameraFocusManager.h"
#include "customers/DiningSeatProvider.h"
#include "customers/Humanoid_Customer.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::customers {

class CustomerCountManager;
class CustomerSpawner;

class CustomerManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerManager";
    static constexpr float SpawnInterval = 2.0f;      // seconds between regular customers
    static constexpr float kAllCustomerFocus = 2.0f;  // seconds the camera shows an all-customer

    platform::Ref<DiningSeatProvider> diningSeatProvider;
    float allCustomerSpawnInterval = 30.0f;                      // seconds [Limit: >= 0]
    platform::Ref<characters::CameraFocusManager> focusManager;  // may be empty
    bool IsAllCustomerAllowed = true;

    // Every regular and all-customer this manager brings in.
    platform::Event<Humanoid_Customer*> Spawned;

    float Timer() const { return timer_; }
    float AllCustomerTimer() const { return allCustomerTimer_; }
    bool CanMoveToNextAllCustomer() const { return canMoveToNextAllCustomer_; }
    CustomerSpawner* Spawner() const;
    CustomerCountManager* CountManager() const;

    // One regular customer unless the limit is reached or no order can be made.
    Humanoid_Customer* TrySpawnCustomer();

    void OnCreated() override;
    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("diningSeatProvider", &CustomerManager::diningSeatProvider);
        b.Field("allCustomerSpawnInterval", &CustomerManager::allCustomerSpawnInterval);
        b.Field("focusManager", &CustomerManager::focusManager);
        b.Field("IsAllCustomerAllowed", &CustomerManager::IsAllCustomerAllowed);
        b.Rule("allCustomerSpawnInterval", "must not be negative",
               [](const CustomerManager& m) { return m.allCustomerSpawnInterval >= 0.0f; });
    }

private:
    void UpdateAllCustomer(float deltaTime);
    void OnCheckedOut(Humanoid_Customer* customer);
    void OnAllCustomerGotFirstDish(Humanoid_Customer* customer);
    // After a checkout: the count manager takes that customer off in the same notification,
    // so the attempt waits a frame to see the freed place whatever the listeners' order.
    platform::Sequence SpawnAfterCheckout();

    platform::Ref<CustomerSpawner> spawner_;
    platform::Ref<CustomerCountManager> countManager_;
    float timer_ = SpawnInterval;
    float allCustomerTimer_ = 0.0f;
    bool canMoveToNextAllCustomer_ = true;
    platform::Ref<Humanoid_Customer> allCustomer_;  // the one whose first serving is awaited
    platform::ListenId gotFirstDish_;
};

}  // namespace bistro::customers
