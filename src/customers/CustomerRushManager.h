#pragma once
// A rewarded rush: while enabled, an extra stream of two-serving customers of one random
// dish each, one per spawnInterval, up to as many again as the regular limit. Rush customers
// finish normally after the rush ends.
#include <vector>

#include "customers/Humanoid_Customer.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class CustomerCountManager;
class CustomerSpawner;

class CustomerRushManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerRushManager";
    static constexpr int kServingsPerOrder = 2;

    platform::Ref<Humanoid_Customer> customerTemplate;
    float spawnInterval = 2.0f;  // seconds [Limit: >= 0]

    bool IsEnabled() const { return enabled_; }
    // Switching on restarts the interval.
    void SetIsEnabled(bool enabled);
    int CustomerCount() const { return customerCount_; }
    bool HasReachedMaximumCustomerCount() const;
    const std::vector<platform::Ref<Humanoid_Customer>>& MyCustomers() const {
        return myCustomers_;
    }

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("customerTemplate", &CustomerRushManager::customerTemplate);
        b.Field("spawnInterval", &CustomerRushManager::spawnInterval);
        b.Method("SetIsEnabled", &CustomerRushManager::SetIsEnabled);
        b.Rule("customerTemplate", "must name the rush customer template",
               [](const CustomerRushManager& m) { return static_cast<bool>(m.customerTemplate); });
    }

private:
    void TrySpawn();
    void OnCheckedOut(Humanoid_Customer* customer);

    bool enabled_ = false;
    float timer_ = 0.0f;
    int customerCount_ = 0;
    std::vector<platform::Ref<Humanoid_Customer>> myCustomers_;
    platform::Ref<CustomerSpawner> spawner_;
    platform::Ref<CustomerCountManager> countManager_;
};

}  // namespace bistro::customers
