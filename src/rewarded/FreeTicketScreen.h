#pragma once
// A screen that gives the player `ticketCount` tickets with one button (the tutorial shows
// it, to teach that tickets stand in for ads).
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/UIScreen.h"

namespace bistro::rewarded {

class FreeTicketScreen final : public platform::Component {
public:
    static constexpr const char* kClassName = "FreeTicketScreen";

    platform::Ref<platform::Button> button;
    economy::ResourceInfo* ticket = nullptr;
    int ticketCount = 1;  // tickets given [Limit: 1..100]
    platform::Ref<platform::Image> ticketIcon;
    platform::Ref<platform::Text> ticketCountText;
    economy::ScriptableResourceManager* scriptableResourceManager = nullptr;
    platform::Ref<presentation::UIScreen> uiScreen;

    // Adds the tickets to the current purse and closes the screen.
    void Claim();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("button", &FreeTicketScreen::button);
        b.Field("ticket", &FreeTicketScreen::ticket);
        b.Field("ticketCount", &FreeTicketScreen::ticketCount, platform::FieldRange{1, 100});
        b.Field("ticketIcon", &FreeTicketScreen::ticketIcon);
        b.Field("ticketCountText", &FreeTicketScreen::ticketCountText);
        b.Field("scriptableResourceManager", &FreeTicketScreen::scriptableResourceManager);
        b.Field("uiScreen", &FreeTicketScreen::uiScreen);
        b.Method("Claim", &FreeTicketScreen::Claim);
        b.Rule("ticket", "must name the ticket resource kind",
               [](const FreeTicketScreen& s) { return s.ticket != nullptr; });
        b.Rule("uiScreen", "must name the screen it sits on",
               [](const FreeTicketScreen& s) { return static_cast<bool>(s.uiScreen); });
    }

private:
    void OnShown();
};

}  // namespace bistro::rewarded
