/*
 * Connects the screen's show event and its button on creation, then adds `ticketCount` of the
 * ticket resource to the purse in the slot when the button is clicked. The count text is rewritten
 * at each show, the icon set just once.
 */
#include "rewarded/FreeTicketScreen.h"

#include <string>

#include "platform/core/Log.h"

namespace bistro::rewarded {

void FreeTicketScreen::OnCreated() {
    if (presentation::UIScreen* s = uiScreen.Get()) Listen(s->onShow, &FreeTicketScreen::OnShown);
    if (platform::Button* b = button.Get()) Listen(b->onClick, &FreeTicketScreen::Claim);
    if (platform::Image* i = ticketIcon.Get(); i && ticket) i->sprite = ticket->Icon();
}

void FreeTicketScreen::OnShown() {
    if (platform::Text* t = ticketCountText.Get()) t->SetText(std::to_string(ticketCount));
}

void FreeTicketScreen::Claim() {
    economy::ResourceManager* purse =
        scriptableResourceManager ? scriptableResourceManager->Manager() : nullptr;
    // With no slot, purse or ticket kind, nothing is added and the screen is not hidden.
    if (!purse || !ticket) {
        platform::Log::Error("FreeTicketScreen on {}: no purse to give the tickets to",
                             sceneObject().name());
        return;
    }
    purse->AddResource(ticket, ticketCount);
    if (presentation::UIScreen* s = uiScreen.Get()) s->Hide();
}

}  // namespace bistro::rewarded
