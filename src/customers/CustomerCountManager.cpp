/*
 * Tracks how many customers are present and how many there may be. The maximum is the base count
 * plus the counts of unlocked entries, with locked ones added as their unlock events arrive. The
 * present count rises on the attached manager's spawns and falls when one of those customers
 * checks out.
 */
#include "customers/CustomerCountManager.h"

#include <algorithm>

#include "customers/CustomerManager.h"

namespace bistro::customers {

void CustomerCountManager::OnCreated() {
    Listen(Humanoid_Customer::CheckedOut(), &CustomerCountManager::OnCheckedOut);
    if (CustomerManager* manager = GetComponent<CustomerManager>()) Attach(manager);
}

void CustomerCountManager::Attach(CustomerManager* manager) {
    if (!manager || manager_.Get() == manager) return;
    // The former manager's spawns must stop counting once another is attached.
    Unlisten(spawned_);
    manager_ = manager;
    spawned_ = Listen(manager->Spawned, &CustomerCountManager::OnSpawned);
}

void CustomerCountManager::OnFirstActivated() {
    maximumCustomerCount_ = baseCustomerCount;
    for (const CustomerPerUnlockable& entry : customerPerUnlockables) {
        progression::Unlockable* u = entry.unlockable.Get();
        if (!u) continue;
        if (u->IsUnlocked()) {
            // With a base of 3, an unlocked entry of 2 and a locked one of 4, the maximum is 5 now
            // and 9 after the unlock.
            maximumCustomerCount_ += entry.Count;
        } else if (std::find_if(listening_.begin(), listening_.end(), [u](const Listened& l) {
                       return l.unlockable == u;
                   }) == listening_.end()) {
            // One listener per unlockable, even with several entries, because OnUnlocked adds all
            // of them. A second would add them all again.
            listening_.push_back({u, Listen(u->Unlocked, &CustomerCountManager::OnUnlocked)});
        }
    }
}

void CustomerCountManager::OnUnlocked(progression::Unlockable* unlockable) {
    auto it = std::find_if(listening_.begin(), listening_.end(),
                           [unlockable](const Listened& l) { return l.unlockable == unlockable; });
    if (it == listening_.end()) return;  // already counted
    // The id must be read before the erase invalidates the iterator.
    Unlisten(it->id);
    listening_.erase(it);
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
    // The checkout event is not tied to one manager, so customers not recorded here are ignored,
    // as is a repeated checkout.
    if (it == myCustomers_.end()) return;
    myCustomers_.erase(it);
    --customerCount_;
}

void CustomerCountManager::OnDestroyed() {
    manager_.Reset();
    listening_.clear();
}

}  // namespace bistro::customers
