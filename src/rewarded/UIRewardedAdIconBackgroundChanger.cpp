/*
 * Sets the sprite behind an offer's sign to one of two configured backgrounds. Both public calls
 * go through SetBackground, which searches from the manager's object down to a TicketUIManager,
 * then steps up to its parent, whose Image is the backing.
 */
#include "rewarded/UIRewardedAdIconBackgroundChanger.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "rewarded/TicketUIManager.h"
#include "rewarded/UIRewardedManager.h"

namespace bistro::rewarded {

void UIRewardedAdIconBackgroundChanger::SetDefault(UIRewardedManager* manager) {
    SetBackground(manager, defaultBackground);
}

void UIRewardedAdIconBackgroundChanger::SetHighlighted(UIRewardedManager* manager) {
    SetBackground(manager, highlightedBackground);
}

void UIRewardedAdIconBackgroundChanger::SetBackground(UIRewardedManager* manager,
                                                      const std::string& sprite) {
    if (!manager) return;
    const TicketUIManager* sign =
        manager->sceneObject().GetComponentInChildren<TicketUIManager>(true);
    if (!sign) return;
    platform::Transform* parent = sign->transform().parent();
    if (!parent) return;
    // Just the direct parent is tried; if it has no Image, nothing changes.
    if (platform::Image* backing = parent->sceneObject().GetComponent<platform::Image>())
        backing->sprite = sprite;
}

}  // namespace bistro::rewarded
