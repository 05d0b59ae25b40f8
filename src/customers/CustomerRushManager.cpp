/*
 * While enabled, spawns customers on its own timer through the scene's shared spawner and keeps
 * its own list and count of them. From the count manager it takes only the maximum, so rush and
 * regular customers do not use up each other's places. Checkouts are handled even when the rush is
 * off, which lets the count fall back afterwards.
 */
#include "customers/CustomerRushManager.h"

#include <algorithm>

#include "customers/CustomerCountManager.h"
#include "customers/CustomerSpawner.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

void CustomerRushManager::OnCreated() {
    spawner_ = app().FindObjectOfType<CustomerSpawner>(true);
    countManager_ = app().FindObjectOfType<CustomerCountManager>(true);
    if (!spawner_ || !countManager_) {
        platform::Log::Error(
            "CustomerRushManager on \"{}\": the scene has no customer spawner or count",
            sceneObject().name());
    }
    Listen(Humanoid_Customer::CheckedOut(), &CustomerRushManager::OnCheckedOut);
}

void CustomerRushManager::SetIsEnabled(bool enabled) {
    // Only a change from off to on restarts the wait; enabling a running rush again leaves the
    // timer alone.
    if (enabled && !enabled_) timer_ = 0.0f;
    enabled_ = enabled;
}

bool CustomerRushManager::HasReachedMaximumCustomerCount() const {
    const CustomerCountManager* counter = countManager_.Get();
    // A missing counter reads as full, so no rush customer comes without one.
    return !counter || customerCount_ >= counter->MaximumCustomerCount();
}

void CustomerRushManager::Update() {
    if (!enabled_) return;
    timer_ += app().time().deltaTime;
    // The timer runs on while the limit is reached, so a freed place is filled without a new wait.
    if (timer_ >= spawnInterval && !HasReachedMaximumCustomerCount()) TrySpawn();
}

void CustomerRushManager::TrySpawn() {
    CustomerSpawner* spawner = spawner_.Get();
    CustomerOrderProvider* provider = spawner ? spawner->OrderProvider() : nullptr;
    if (!provider) return;
    const std::vector<items::DishInfo*> dishes = provider->GetAvailableDishes();
    if (dishes.empty()) return;
    CustomerOrder order;
    const int pick = app().random().Range(0, static_cast<int>(dishes.size()));
    order.Items.emplace_back(dishes[static_cast<std::size_t>(pick)], kServingsPerOrder);
    Humanoid_Customer* customer = spawner->Spawn(customerTemplate.Get(), std::move(order));
    if (!customer) return;
    myCustomers_.emplace_back(customer);
    ++customerCount_;
    timer_ = 0.0f;
}

void CustomerRushManager::OnCheckedOut(Humanoid_Customer* customer) {
    auto it = std::find(myCustomers_.begin(), myCustomers_.end(), customer);
    // The event also reports customers of other spawners; leaving here keeps the count equal to
    // the list's size.
    if (it == myCustomers_.end()) return;
    myCustomers_.erase(it);
    --customerCount_;
}

}  // namespace bistro::customers
