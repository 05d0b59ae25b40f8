#pragma once
// The shipped world 1 in a test, booted the way the game boots it.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "testkit/World1Boot.h"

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
    if (platform::Status st = testkit::BootWorld1(app, dt); !st.ok())
        return ::testing::AssertionFailure() << st.error();
    return ::testing::AssertionSuccess();
}

}  // namespace bistro::test
