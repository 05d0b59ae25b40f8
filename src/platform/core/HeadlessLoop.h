#pragma once
// Runs an application without a window: fixed-delta frames, as fast as possible or paced
// to a multiple of real time. The window build has its own loop around the same Frame().
#include <functional>

#include "platform/core/Application.h"

namespace bistro::platform {

struct HeadlessOptions {
    double seconds = 10.0;            // simulated (unscaled) seconds to run
    double speed = 0.0;               // multiple of real time; 0 runs as fast as possible
    float frameDelta = 1.0f / 60.0f;  // seconds per frame
    // Called after every frame; returning false stops the run early.
    std::function<bool(Application&)> afterFrame;
};

struct HeadlessResult {
    long long frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
};

HeadlessResult RunHeadless(Application& app, const HeadlessOptions& options);

}  // namespace bistro::platform
