#pragma once
// Shows the ticket on an offer's button while the player holds tickets, and the ad sign
// otherwise, so the button says what taking the offer costs.
#include <string>

#include "economy/ResourceInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace bistro::rewarded {

class TicketUIManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "TicketUIManager";

    platform::Ref<platform::Image> targetImage;
    economy::ResourceInfo* ticket = nullptr;
    std::string adSprite;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("targetImage", &TicketUIManager::targetImage);
        b.Field("ticket", &TicketUIManager::ticket);
        b.Field("adSprite", &TicketUIManager::adSprite);
        b.Rule("ticket", "must name the ticket resource kind",
               [](const TicketUIManager& t) { return t.ticket != nullptr; });
    }

private:
    void Refresh();
};

// Keeps its object hidden until the first ticket is ever spent on this installation.
class TicketButtonActiveManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "TicketButtonActiveManager";

    void OnCreated() override;

    template <class B>
    static void Describe(B&) {}

private:
    platform::ListenId waiting_;
};

}  // namespace bistro::rewarded
