#pragma once
// Plays frames until a condition holds: the wait of a test that watches the game reach a state.
#include <functional>

#include "platform/core/Application.h"

namespace bistro::test {

// Frames of `dt` until `done` holds, for at most `seconds` of frame time; whether it held.
inline bool StepUntil(platform::Application& app, const std::function<bool()>& done, float seconds,
                      float dt) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
        if (done()) return true;
        app.Frame(dt);
    }
    return done();
}

}  // namespace bistro::test
