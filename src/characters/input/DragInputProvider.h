#pragma once
// The data asset through which every consumer reaches the scene's joystick, so that scenes
// need not wire it to each movement.
#include "characters/input/DragInput.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class DragInputProvider : public platform::Asset {
public:
    static constexpr const char* kClassName = "DragInputProvider";

    // Copied when the loaded scenes hold no joystick; a plain one is made when unset.
    platform::Ref<characters::DragInput> dragInputTemplate;

    // The cached joystick while it lives; else any in the loaded scenes; else, in a running
    // application with a scene, a copy of the template or a new object "DragInput".
    // nullptr outside a running application.
    characters::DragInput* DragInput();

    template <class B>
    static void Describe(B& b) {
        b.Field("template", &DragInputProvider::dragInputTemplate);
    }

private:
    platform::Ref<characters::DragInput> instance_;
};

}  // namespace bistro::characters
