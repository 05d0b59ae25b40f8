/*
 * Follows the purse in the slot, spends tickets from it and caches whether it holds any. A new
 * purse or a resource update leads to Recompute, which raises AvailabilityChanged when the cached
 * flag flips. The static calls reach the claimed instance through state kept by the application,
 * while the lifetime total is kept in prefs.
 */
#include "rewarded/TicketHelper.h"

#include <limits>

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"

namespace bistro::rewarded {

using platform::Ref;

namespace {
// Belongs to the application and not to the component, so others can listen to both events while
// no TicketHelper exists.
struct Statics {
    Ref<TicketHelper> instance;
    bool available = false;
    platform::Event<> ticketUsed;
    platform::Event<> availabilityChanged;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}
}  // namespace

TicketHelper* TicketHelper::Instance() {
    return S().instance.Get();
}

bool TicketHelper::TryUseTicket() {
    TicketHelper* self = Instance();
    // A count of at least 1 also proves that the ticket and the purse are set, so the removal
    // below needs no checks of its own.
    if (!self || GetCurrentTicketCount() < 1) return false;
    self->CurrentResourceManager()->RemoveResource(self->ticket, 1);
    // Stored before the event is raised, so a listener already reads the new total.
    SetUsedTicketCount(UsedTicketCount() + 1);
    S().ticketUsed.Raise();
    return true;
}

int TicketHelper::GetCurrentTicketCount() {
    TicketHelper* self = Instance();
    if (!self || !self->ticket) return 0;
    economy::ResourceManager* manager = self->CurrentResourceManager();
    if (!manager) return 0;
    const std::int64_t count = manager->GetResourceCount(self->ticket);
    if (count <= 0) return 0;
    // The 64-bit count is capped instead of wrapping: with a 32-bit int, 3,000,000,000 comes back
    // as 2,147,483,647.
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(count);
}

bool TicketHelper::IsAvailable() {
    return S().available;
}

int TicketHelper::UsedTicketCount() {
    return platform::Application::Current().prefs().GetInt(kUsedTicketCountKey, 0);
}

void TicketHelper::SetUsedTicketCount(int count) {
    platform::Application::Current().prefs().SetInt(kUsedTicketCountKey, count);
}

platform::Event<>& TicketHelper::TicketUsed() {
    return S().ticketUsed;
}

platform::Event<>& TicketHelper::AvailabilityChanged() {
    return S().availabilityChanged;
}

void TicketHelper::OnCreated() {
    // An instance that does not get the claim leaves before it listens to anything or tracks a
    // purse.
    if (!frame::ClaimPersistentInstance(*this, S().instance)) return;
    if (!scriptableResourceManager) return;
    Listen(scriptableResourceManager->ValueChanged,
           [this](const Ref<economy::ResourceManager>& m) { Track(m.Get()); });
    // ValueChanged reports later changes; the purse already in the slot is picked up here.
    Track(scriptableResourceManager->Manager());
}

void TicketHelper::OnFirstActivated() {
    if (Instance() != this) return;
    Recompute();
}

void TicketHelper::OnDestroyed() {
    Unlisten(trackedListen_);
    tracked_.Reset();
    frame::ReleasePersistentInstance(*this, S().instance);
}

void TicketHelper::Track(economy::ResourceManager* manager) {
    // Dropping the old listener first keeps updates of the previous purse from causing a
    // Recompute.
    Unlisten(trackedListen_);
    tracked_ = Ref<economy::ResourceManager>(manager);
    if (manager) trackedListen_ = Listen(manager->ResourcesUpdated(), &TicketHelper::Recompute);
    // A purse that changes under the slot changes what the player holds.
    if (Instance() == this) Recompute();
}

void TicketHelper::Recompute() {
    const bool available = GetCurrentTicketCount() > 0;
    Statics& s = S();
    // Going from 5 tickets to 4 stops here; going from 1 to 0 flips the flag and raises the event.
    if (available == s.available) return;
    // Written before the event, because listeners such as TicketUIManager read IsAvailable in
    // their handlers.
    s.available = available;
    s.availabilityChanged.Raise();
}

}  // namespace bistro::rewarded
