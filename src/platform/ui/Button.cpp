/*
 * Gates clicks on the button's own flag, its active state and the surrounding groups, checked
 * afresh at each click.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace bistro::platform {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(sceneObject()).interactable;
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace bistro::platform
