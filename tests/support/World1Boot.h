#pragma once
// The shipped world 1 in a test, booted the way the game boots it.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace bistro::test {

// The real data folder and a fresh in-memory save.
inline platform::AppConfig ShippedDataConfig() {
    platform::AppConfig config;
    config.dataDir = BISTRO_DATA_DIR;
    return config;
}

// With no sound device, loads the boot scene, whose world index loads world 1, and steps
// frames of `dt` until world 1 is the active scene (15 game seconds at most).
inline ::testing::AssertionResult BootWorld1(platform::Application& app, float dt = 0.02f) {
    platform::AudioOutput::Set(app, std::make_unique<platform::SilentAudioOutput>());
    if (platform::Status st = game::StartGame(app); !st.ok())
        return ::testing::AssertionFailure() << "the game did not start: " << st.error();
    for (int i = 0; i < static_cast<int>(15 / dt); ++i) {
        app.Frame(dt);
        if (app.activeScene() && app.activeScene()->name() == "World1")
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "world 1 never became the active scene";
}

}  // namespace bistro::test
