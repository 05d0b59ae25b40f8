/*
 * Clicks pass through IsInteractable before SetIsOn, while direct SetIsOn calls skip that check;
 * the value is stored before listeners run.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/CanvasGroup.h"

namespace bistro::platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(sceneObject()).interactable;
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace bistro::platform
