/*
 * Pointer presses and drags pass through Follow, which turns the position into a value with
 * ValueAt and hands it to SetValue to clamp, store, show and announce.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bistro::platform {

float Slider::Clamped(float value) const {
    // Also catches NaN bounds; std::clamp needs a minimum that is not above the maximum.
    if (!(maxValue > minValue)) return minValue;
    return std::clamp(value, minValue, maxValue);
}

void Slider::SetValue(float value) {
    const float v = Clamped(value);
    if (v == value_) return;
    value_ = v;
    ShowFill();
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    ShowFill();
}

bool Slider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(sceneObject()).interactable;
}

float Slider::ValueAt(glm::vec2 screenPoint) const {
    const auto placed = PlaceObject(sceneObject());
    if (!placed || placed->rect.size().x <= 0.0f) return value_;
    // Range 0..10, rectangle x from 100 to 300, pointer at 150: t is 0.25 and the value 2.5.
    const float t =
        std::clamp((screenPoint.x - placed->rect.min.x) / placed->rect.size().x, 0.0f, 1.0f);
    return minValue + t * (maxValue - minValue);
}

void Slider::Follow(const PointerEventData& e) {
    if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::ShowFill() {
    Image* image = fill.Get();
    // An empty range would divide by zero, so the fill stays as it was.
    if (!image || !(maxValue > minValue)) return;
    image->SetFillAmount((value_ - minValue) / (maxValue - minValue));
}

}  // namespace bistro::platform
