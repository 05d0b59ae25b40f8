/*
 * Keeps the number of customers inside and the most allowed, which CanSpawn compares. Spawned from
 * the attached manager raises the count, the CheckedOut event shared by all customers lowers it,
 * and each unlock raises the maximum. The maximum is worked out at first activation and is 0 until
 * then, so CanSpawn refuses everyone before that.
 */
#include "customers/CustomerCountManager.h"

#include <algorithm>

#include "customers/CustomerManager.h"

namespace bistro::customers {

void CustomerCountManager::OnCreated() {
    Humanoid_Customer::CheckedOut().Add(this, &CustomerCountManager::OnCheckedOut);
    if (CustomerManager* manager = GetComponent<CustomerManager>()) Attach(manager);
}

void CustomerCountManager::Attach(CustomerManager* manager) {
    // Both this component's OnCreated and the manager's may call here. Returning for the same
    // manager keeps Spawned from being subscribed twice, which would count each customer twice.
    if (!manager || manager_.Get() == manager) return;
    if (CustomerManager* previous = manager_.Get()) {
        previous->Spawned.Remove(this, &CustomerCountManager::OnSpawned);
    }
    manager_ = manager;
    manager->Spawned.Add(this, &CustomerCountManager::OnSpawned);
}

void CustomerCountManager::OnFirstActivated() {
    maximumCustomerCount_ = baseCustomerCount;
    for (const CustomerPerUnlockable& entry : customerPerUnlockables) {
        progression::Unlockable* u = entry.unlockable.Get();
        if (!u) continue;
        if (u->IsUnlocked()) {
            // With a base of 2, an unlocked entry of 1 and a locked one of 3, the maximum starts
            // at 3 and becomes 6 once the second unlocks.
            maximumCustomerCount_ += entry.Count;
        } else if (std::find(listening_.begin(), listening_.end(), u) == listening_.end()) {
            listening_.emplace_back(u);
            u->Unlocked.Add(this, &CustomerCountManager::OnUnlocked);
        }
    }
}

void CustomerCountManager::OnUnlocked(progression::Unlockable* unlockable) {
    auto it = std::find(listening_.begin(), listening_.end(), unlockable);
    if (it == listening_.end()) return;  // already counted
    // Leaving the list before the shares are added makes a repeated notification stop at the test
    // above, so no share is added twice.
    listening_.erase(it);
    unlockable->Unlocked.Remove(this, &CustomerCountManager::OnUnlocked);
    // Goes through all entries because several may name the same unlockable: shares of 1 and 2 add
    // 3 in this one notification.
    for (const CustomerPerUnlockable& entry : customerPerUnlockables) {
        if (entry.unlockable.Get() == unlockable) maximumCustomerCount_ += entry.Count;
    }
}

void CustomerCountManager::OnSpawned(Humanoid_Customer* customer) {
    if (!customer) return;
    ++customerCount_;
    myCustomers_.emplace_back(customer);
}

void CustomerCountManager::OnCheckedOut(Humanoid_Customer* customer) {
    auto it = std::find(myCustomers_.begin(), myCustomers_.end(), customer);
    // Checkouts of other spawners' customers arrive here too; only a listed customer may lower the
    // count.
    if (it == myCustomers_.end()) return;
    myCustomers_.erase(it);
    --customerCount_;
}

void CustomerCountManager::OnDestroyed() {
    Humanoid_Customer::CheckedOut().Remove(this, &CustomerCountManager::OnCheckedOut);
    if (CustomerManager* manager = manager_.Get()) {
        manager->Spawned.Remove(this, &CustomerCountManager::OnSpawned);
    }
    manager_.Reset();
    for (const auto& ref : listening_) {
        if (progression::Unlockable* u = ref.Get())
            u->Unlocked.Remove(this, &CustomerCountManager::OnUnlocked);
    }
    listening_.clear();
}

}  // namespace bistro::customers
