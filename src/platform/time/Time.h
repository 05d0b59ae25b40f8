#pragma once
// Frame clocks. All values are seconds. "Game" time is scaled by timeScale;
// "unscaled" time is the frame's own delta; real time is the same as unscaled
// time in this engine, because headless runs must be deterministic, so a
// simulated frame advances every clock by its delta and nothing reads the OS.
#include <cstdint>

namespace bistro::platform {

struct Time {
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    // A stall longer than this counts as this long, so physics cannot spiral.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float timeScale = 1.0f;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    int targetFrameRate = -1;

    // Scaled delta of the current frame; during a physics step it reads fixedDeltaTime.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Game time at the start of the current frame (or physics step).
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    // Game time of the last physics step.
    double fixedTime = 0.0;
    // Number of the current frame, counted when it starts (0 before the first frame).
    std::int64_t frameCount = 0;
    std::int64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace bistro::platform
