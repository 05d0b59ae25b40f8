#pragma once
// An interface button: what a click runs. The interface's event system calls Click() on the
// topmost button under a tap; tests call it directly.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

class Button : public Component {
public:
    static constexpr const char* kClassName = "Button";

    CallList<> onClick;
    bool interactable = true;

    // Runs onClick, unless the button is disabled, inactive or not interactable.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("onClick", &Button::onClick);
        b.Field("interactable", &Button::interactable);
        b.Method("Click", &Button::Click);
    }
};

}  // namespace bistro::platform
