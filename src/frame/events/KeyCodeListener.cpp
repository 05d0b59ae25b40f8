/*
 * Polls the application's keyboard on every Update and invokes the call list when the chosen key
 * goes down.
 */
#include "frame/events/KeyCodeListener.h"

#include "platform/core/Application.h"

namespace bistro::frame {

void KeyCodeListener::OnCreated() {
    platform::Keyboard::Of(app());
}

void KeyCodeListener::Update() {
    if (platform::Keyboard::Of(app()).GetKeyDown(keyCode)) onKeyDown.Invoke();
}

}  // namespace bistro::frame
