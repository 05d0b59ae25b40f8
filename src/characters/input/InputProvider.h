#pragma once
// The data asset through which components reach the raw drag joystick (InputManager) and
// subscribe to it. The instance it makes from its template survives scene loads.
#include <glm/glm.hpp>

#include "characters/input/InputManager.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class InputProvider : public platform::Asset {
public:
    static constexpr const char* kClassName = "InputProvider";

    platform::Ref<InputManager> inputManagerTemplate;

    // The cached instance while it lives; else any InputManager in the loaded scenes; else a
    // surviving copy of the template. nullptr without a template or a running application.
    InputManager* Instance();

    // Subscriptions forward to the instance's events; without an instance they do nothing.
    template <class C>
    void SubscribeOnDrag(C* listener, void (C::*method)(glm::vec3, float)) {
        if (InputManager* m = Instance()) m->OnDragEvent.Add(listener, method);
    }
    template <class C>
    void UnsubscribeOnDrag(C* listener, void (C::*method)(glm::vec3, float)) {
        if (InputManager* m = Instance()) m->OnDragEvent.Remove(listener, method);
    }
    template <class C>
    void SubscribeOnTouch(C* listener, void (C::*method)(bool)) {
        if (InputManager* m = Instance()) m->OnTouchEvent.Add(listener, method);
    }
    template <class C>
    void UnsubscribeOnTouch(C* listener, void (C::*method)(bool)) {
        if (InputManager* m = Instance()) m->OnTouchEvent.Remove(listener, method);
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("template", &InputProvider::inputManagerTemplate);
    }

private:
    platform::Ref<InputManager> instance_;
};

}  // namespace bistro::characters
