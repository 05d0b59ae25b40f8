/*
 * Starts the game with silent audio and runs frames until the active scene is World1, or gives an
 * error if starting fails or time runs out.
 */
#include "testkit/World1Boot.h"

#include <memory>

#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace bistro::testkit {

platform::Status BootWorld1(platform::Application& app, float dt) {
    platform::AudioOutput::Set(app, std::make_unique<platform::SilentAudioOutput>());
    if (platform::Status st = game::StartGame(app); !st.ok())
        return platform::Error{"the game did not start: " + st.error()};
    // The limit is a frame count: dt = 0.0625 allows 240 frames. dt must be above zero.
    for (int i = 0; i < static_cast<int>(15 / dt); ++i) {
        app.Frame(dt);
        if (app.activeScene() && app.activeScene()->name() == "World1")
            return platform::Status::Ok();
    }
    return platform::Error{"world 1 never became the active scene"};
}

}  // namespace bistro::testkit
