#pragma once
// Lets a designer-wired call deactivate the object this component is on.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

class SelfDisabler : public platform::Component {
public:
    static constexpr const char* kClassName = "SelfDisabler";

    void DisableSelf() { sceneObject().SetActive(false); }

    template <class B>
    static void Describe(B& b) {
        b.Method("DisableSelf", &SelfDisabler::DisableSelf);
    }
};

}  // namespace bistro::frame
