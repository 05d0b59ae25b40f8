/*
 * Runs two independent spawn timers from Update, one for regular customers and one for
 * all-customers. Both paths end by raising Spawned, but only the regular one asks the count
 * manager for room first. Checkouts feed the regular path as well, through a sequence that waits a
 * frame. A failed attempt leaves its timer untouched, which is what makes the next frame try
 * again.
 */
#include "customers/CustomerManager.h"

#include "customers/CustomerCountManager.h"
#include "customers/CustomerSpawner.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

void CustomerManager::OnCreated() {
    spawner_ = GetComponent<CustomerSpawner>();
    countManager_ = GetComponent<CustomerCountManager>();
    if (!spawner_) {
        platform::Log::Error("CustomerManager on \"{}\": no CustomerSpawner beside it",
                             sceneObject().name());
    }
    // Attaches only to a counter whose own creation has already run; otherwise nothing is
    // connected here.
    if (CustomerCountManager* counter = countManager_.Get(); counter && counter->wasCreated()) {
        counter->Attach(this);
    }
    Listen(Humanoid_Customer::CheckedOut(), &CustomerManager::OnCheckedOut);
}

CustomerSpawner* CustomerManager::Spawner() const {
    return spawner_.Get();
}

CustomerCountManager* CustomerManager::CountManager() const {
    return countManager_.Get();
}

void CustomerManager::OnFirstActivated() {
    timer_ = SpawnInterval;  // the first customer comes on the first frame
}

Humanoid_Customer* CustomerManager::TrySpawnCustomer() {
    CustomerSpawner* spawner = spawner_.Get();
    if (!spawner) return nullptr;
    if (const CustomerCountManager* counter = countManager_.Get();
        counter && !counter->CanSpawn()) {
        return nullptr;
    }
    Humanoid_Customer* customer = spawner->TrySpawn();
    if (!customer) return nullptr;
    // Reset only on success, and for checkout spawns too: a customer who comes after a checkout at
    // 1.5 seconds starts a new full wait of 2 seconds.
    timer_ = 0.0f;
    Spawned.Raise(customer);
    return customer;
}

void CustomerManager::Update() {
    const float dt = app().time().deltaTime;
    timer_ += dt;
    if (timer_ >= SpawnInterval) TrySpawnCustomer();
    UpdateAllCustomer(dt);
}

void CustomerManager::UpdateAllCustomer(float deltaTime) {
    // Time stands still here while an all-customer is awaited or the switch is off; time already
    // gathered is kept, so switching back on resumes the interval.
    if (!canMoveToNextAllCustomer_ || !IsAllCustomerAllowed) return;
    allCustomerTimer_ += deltaTime;
    if (allCustomerTimer_ < allCustomerSpawnInterval) return;
    CustomerSpawner* spawner = spawner_.Get();
    Humanoid_Customer* customer = spawner ? spawner->TrySpawnAllCustomer() : nullptr;
    if (!customer) return;  // tried again next frame
    allCustomer_ = customer;
    gotFirstDish_ = Listen(customer->GotFirstDish, &CustomerManager::OnAllCustomerGotFirstDish);
    canMoveToNextAllCustomer_ = false;
    allCustomerTimer_ = 0.0f;
    Spawned.Raise(customer);
    if (characters::CameraFocusManager* focus = focusManager.Get()) {
        focus->AddToQueue(&customer->transform(), kAllCustomerFocus);
    }
}

void CustomerManager::OnAllCustomerGotFirstDish(Humanoid_Customer* customer) {
    // At most one customer is awaited at a time, so the connection is that customer's.
    if (customer) Unlisten(gotFirstDish_);
    // The reference is cleared only if it still names this customer, while the next interval is
    // released in either case.
    if (allCustomer_.Get() == customer) allCustomer_.Reset();
    canMoveToNextAllCustomer_ = true;
}

void CustomerManager::OnCheckedOut(Humanoid_Customer*) {
    if (isActiveAndEnabled()) StartSequence("SpawnAfterCheckout", SpawnAfterCheckout());
}

platform::Sequence CustomerManager::SpawnAfterCheckout() {
    co_await platform::NextFrame();
    // Goes through the limit check again, since a regular spawn in Update may already have filled
    // the freed place.
    TrySpawnCustomer();
}

}  // namespace bistro::customers
