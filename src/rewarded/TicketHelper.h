#pragma once
// Tickets stand in for watching a rewarded ad anywhere in the game: whoever would show one
// asks TryUseTicket first. One instance for the whole run; it follows the purse named by
// its slot (the current world's) and counts the tickets ever spent on this installation.
#include "economy/ResourceInfo.h"
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::rewarded {

class TicketHelper final : public platform::Component {
public:
    static constexpr const char* kClassName = "TicketHelper";
    static constexpr const char* kUsedTicketCountKey = "usedTicketCount";

    economy::ScriptableResourceManager* scriptableResourceManager = nullptr;
    economy::ResourceInfo* ticket = nullptr;

    static TicketHelper* Instance();
    // Spends one ticket of the current purse; false without an instance or a ticket.
    static bool TryUseTicket();
    // 0 without an instance or a purse.
    static int GetCurrentTicketCount();
    // The current purse holds a ticket (as last recomputed).
    static bool IsAvailable();
    // Tickets spent over the installation's lifetime (stored).
    static int UsedTicketCount();
    static void SetUsedTicketCount(int count);
    // After each spent ticket.
    static platform::Event<>& TicketUsed();
    // Only when IsAvailable changes.
    static platform::Event<>& AvailabilityChanged();

    economy::ResourceManager* CurrentResourceManager() const { return tracked_.Get(); }

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("scriptableResourceManager", &TicketHelper::scriptableResourceManager);
        b.Field("ticket", &TicketHelper::ticket);
        b.Rule("ticket", "must name the ticket resource kind",
               [](const TicketHelper& t) { return t.ticket != nullptr; });
        b.Rule("scriptableResourceManager", "must name the slot of the current purse",
               [](const TicketHelper& t) { return t.scriptableResourceManager != nullptr; });
    }

private:
    void Track(economy::ResourceManager* manager);
    void Recompute();

    platform::Ref<economy::ResourceManager> tracked_;
    platform::ListenId trackedListen_;
};

}  // namespace bistro::rewarded
