#pragma once
// An interface button: what a click runs. The event system clicks it when a press and its
// release both land on it (the topmost element under the pointer, or its child); tests may
// call Click() directly. A button needs a raycast target (an Image) on its object or its
// children to be hit.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/PointerHandler.h"

namespace bistro::platform {

class Button : public Component, public PointerHandler {
public:
    static constexpr const char* kClassName = "Button";

    CallList<> onClick;
    bool interactable = true;

    // False while disabled, inactive, not interactable or under a non-interactable group.
    bool IsInteractable() const;
    // Runs onClick when IsInteractable().
    void Click();

    void OnPointerDown(const PointerEventData&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override { Click(); }
    // Held down by a pointer now (for a pressed look).
    bool isPressed() const { return pressed_; }

    template <class B>
    static void Describe(B& b) {
        b.Field("onClick", &Button::onClick);
        b.Field("interactable", &Button::interactable);
        b.Method("Click", &Button::Click);
    }

private:
    bool pressed_ = false;
};

}  // namespace bistro::platform
