/*
 * Swaps a sign's sprite when ticket availability flips, and hides another object until a ticket
 * has been used.
 */
#include "rewarded/TicketUIManager.h"

#include "platform/core/SceneObject.h"
#include "rewarded/TicketHelper.h"

namespace bistro::rewarded {

void TicketUIManager::OnFirstActivated() {
    Listen(TicketHelper::AvailabilityChanged(), &TicketUIManager::Refresh);
    // The event reports changes alone, so the present state has to be drawn once here.
    Refresh();
}

void TicketUIManager::Refresh() {
    platform::Image* image = targetImage.Get();
    if (!image) return;
    image->sprite = TicketHelper::IsAvailable() && ticket ? ticket->Icon() : adSprite;
}

void TicketButtonActiveManager::OnCreated() {
    if (TicketHelper::UsedTicketCount() > 0) return;
    sceneObject().SetActive(false);
    waiting_ = Listen(TicketHelper::TicketUsed(), [this] {
        Unlisten(waiting_);
        sceneObject().SetActive(true);
    });
}

}  // namespace bistro::rewarded
