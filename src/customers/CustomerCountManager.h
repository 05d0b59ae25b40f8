#pragma once
// How many customers may be inside: a base number plus a share for every unlocked area.
// Counts the customers its CustomerManager spawned until they check out; customers of other
// spawners (the rush) are not counted here. The limit only grows during a scene.
#include <vector>

#include "customers/Humanoid_Customer.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"

namespace bistro::customers {

class CustomerManager;

class CustomerCountManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerCountManager";

    struct CustomerPerUnlockable {
        platform::Ref<progression::Unlockable> unlockable;  // an empty entry is skipped
        int Count = 0;  // extra customers once unlocked [Limit: >= 0]

        template <class B>
        static void Describe(B& b) {
            b.Field("unlockable", &CustomerPerUnlockable::unlockable);
            b.Field("Count", &CustomerPerUnlockable::Count, platform::FieldRange{0, 1000});
        }
    };

    int baseCustomerCount = 2;  // customers [Limit: >= 0]
    std::vector<CustomerPerUnlockable> customerPerUnlockables;

    int MaximumCustomerCount() const { return maximumCustomerCount_; }
    int CustomerCount() const { return customerCount_; }
    bool CanSpawn() const { return customerCount_ < maximumCustomerCount_; }
    const std::vector<platform::Ref<Humanoid_Customer>>& MyCustomers() const {
        return myCustomers_;
    }

    // Listens to that manager's Spawned (once; the manager calls it when it finds this one).
    void Attach(CustomerManager* manager);

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("baseCustomerCount", &CustomerCountManager::baseCustomerCount,
                platform::FieldRange{0, 1000});
        b.Field("customerPerUnlockables", &CustomerCountManager::customerPerUnlockables);
        b.Rule("baseCustomerCount", "must not be negative",
               [](const CustomerCountManager& m) { return m.baseCustomerCount >= 0; });
    }

private:
    void OnSpawned(Humanoid_Customer* customer);
    void OnCheckedOut(Humanoid_Customer* customer);
    void OnUnlocked(progression::Unlockable* unlockable);

    int customerCount_ = 0;
    int maximumCustomerCount_ = 0;
    std::vector<platform::Ref<Humanoid_Customer>> myCustomers_;
    platform::Ref<CustomerManager> manager_;
    platform::ListenId spawned_;
    // Each locked unlockable is listened to once, however many entries name it.
    struct Listened {
        platform::Ref<progression::Unlockable> unlockable;
        platform::ListenId id;
    };
    std::vector<Listened> listening_;
};

}  // namespace bistro::customers
