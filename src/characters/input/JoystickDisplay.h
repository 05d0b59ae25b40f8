#pragma once
// Draws the floating joystick while the cook is steered: the anchor (a ring as wide as the
// joystick's reach) where the drag began and the knob under the finger. Lives on an
// interface object; `content` (the anchor and knob's parent) is shown only during a drag.
// Without a provider it follows the scene's DragInput.
#include "characters/input/DragInputProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace bistro::characters {

class JoystickDisplay : public platform::Component {
public:
    static constexpr const char* kClassName = "JoystickDisplay";

    characters::DragInputProvider* dragInputProvider = nullptr;
    platform::Ref<platform::SceneObject> content;
    platform::Ref<platform::RectTransform> anchor;
    platform::Ref<platform::RectTransform> knob;

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("dragInputProvider", &JoystickDisplay::dragInputProvider);
        b.Field("content", &JoystickDisplay::content);
        b.Field("anchor", &JoystickDisplay::anchor);
        b.Field("knob", &JoystickDisplay::knob);
    }
};

}  // namespace bistro::characters
