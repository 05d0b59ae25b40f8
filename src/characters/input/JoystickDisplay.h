#pragma once
// Draws the floating joystick while the cook is steered: the anchor (a ring as wide as the
// joystick's reach) where the drag began and the knob under the finger. Lives on an
// interface object; `content` (the anchor and knob's parent) is shown only during a pointer
// drag: steering keys move the cook with no finger to show. Without a provider it follows
// the scene's DragInput. Pictures of the game switch the drawing off for the application.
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

    // Whether joysticks are drawn at all in `app` (on unless switched off).
    static bool InputDrawn(platform::Application& app);
    static void SetInputDrawn(platform::Application& app, bool drawn);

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
