#pragma once
// Runs its call list in the frame a key goes down (a held key does not repeat).
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/input/Keyboard.h"

namespace bistro::frame {

class KeyCodeListener : public platform::Component {
public:
    static constexpr const char* kClassName = "KeyCodeListener";

    platform::KeyCode keyCode = platform::KeyCode::None;
    platform::CallList<> onKeyDown;

    // Takes the keyboard early, so its frame system exists before the first frame that reads it.
    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("keyCode", &KeyCodeListener::keyCode);
        b.Field("onKeyDown", &KeyCodeListener::onKeyDown);
    }
};

}  // namespace bistro::frame
