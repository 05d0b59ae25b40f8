#include <gtest/gtest.h>

#include "frame/loading/LoadingManager.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "support/World1Boot.h"

namespace shipped_boot_bar_test {

using namespace bistro;
using namespace bistro::platform;
using frame::LoadingManager;

namespace {

// The shipped boot scene paces its bar to the real load: at the window's 60 frames a
// second the world is on screen within the handful of frames the loading steps need
// (load, build, fill, activate), not after a second of waiting, and the bar still runs
// from its start to full without going back while it shows.
TEST(ShippedBootBar, WorldOneShowsWithinAFewFramesAfterAFullBar) {
    Application app(test::ShippedDataConfig());
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    ASSERT_TRUE(game::StartGame(app).ok());
    LoadingManager* manager = LoadingManager::Instance();
    ASSERT_NE(manager, nullptr);

    constexpr int kMostFrames = 6;
    bool shown = false;
    float lastFill = 0.0f;
    int frames = 0;
    for (; frames < 120; ++frames) {
        app.Frame(1.0f / 60.0f);
        if (LoadingManager::IsLoading()) {
            shown = true;
            EXPECT_GE(manager->FillAmount(), lastFill) << "frame " << frames;
            lastFill = manager->FillAmount();
        }
        const Scene* scene = app.activeScene();
        if (scene && scene->name() == "World1" && !LoadingManager::IsLoading()) break;
    }
    EXPECT_TRUE(shown) << "the loading screen never showed";
    EXPECT_FLOAT_EQ(lastFill, 1.0f) << "the world came before the bar was full";
    EXPECT_LE(frames + 1, kMostFrames) << "frames of 1/60 s before world 1 showed";
}

}  // namespace
}  // namespace shipped_boot_bar_test
