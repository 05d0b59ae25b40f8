#pragma once
// A horizontal interface slider: a value between minValue and maxValue, set by pressing or
// dragging along its rectangle (left edge minValue, right edge maxValue) or by SetValue.
// Every change runs onValueChanged with the new value. `fill` (optional) is an Image whose
// fill amount shows where the value sits in the range.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

namespace bistro::platform {

class Slider : public Component, public PointerHandler {
public:
    static constexpr const char* kClassName = "Slider";

    CallList<float> onValueChanged;
    float minValue = 0.0f;  // [Limit: < maxValue]
    float maxValue = 1.0f;  // [Limit: > minValue]
    bool interactable = true;
    Ref<Image> fill;

    float value() const { return value_; }
    // Clamped to the range; runs onValueChanged only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    bool IsInteractable() const;
    // The value under a screen point: its place between the rectangle's left and right edges.
    float ValueAt(glm::vec2 screenPoint) const;

    void OnPointerDown(const PointerEventData& e) override { Follow(e); }
    void OnDrag(const PointerEventData& e) override { Follow(e); }

    template <class B>
    static void Describe(B& b) {
        b.Field("value", &Slider::value_);
        b.Field("minValue", &Slider::minValue);
        b.Field("maxValue", &Slider::maxValue);
        b.Field("onValueChanged", &Slider::onValueChanged);
        b.Field("interactable", &Slider::interactable);
        b.Field("fill", &Slider::fill);
        b.Method("SetValue", &Slider::SetValue);
        b.Rule("maxValue", "must be above minValue",
               [](const Slider& s) { return s.maxValue > s.minValue; });
    }

private:
    void Follow(const PointerEventData& e);
    float Clamped(float value) const;
    void ShowFill();

    float value_ = 0.0f;
};

}  // namespace bistro::platform
