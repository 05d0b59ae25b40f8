/*
 * Steps an application at a fixed delta until it quits, the callback returns false or the
 * requested unscaled time has passed, then reports frames, simulated seconds and wall seconds.
 */
#include "platform/core/HeadlessLoop.h"

#include <chrono>
#include <thread>

namespace bistro::platform {

HeadlessResult RunHeadless(Application& app, const HeadlessOptions& options) {
    using Clock = std::chrono::steady_clock;
    HeadlessResult result;
    const auto start = Clock::now();
    const double startTime = app.time().unscaledTime;
    // The 1e-9 slack keeps rounding in the summed time from costing an extra frame.
    while (!app.hasQuit() && app.time().unscaledTime - startTime + 1e-9 < options.seconds) {
        app.Frame(options.frameDelta);
        ++result.frames;
        if (options.afterFrame && !options.afterFrame(app)) break;
        if (options.speed > 0.0) {
            const double simulated = app.time().unscaledTime - startTime;
            // Due times count from the start of the run, so sleep errors do not add up: 3
            // simulated seconds at speed 2 are due 1.5 s after start.
            const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(simulated / options.speed));
            std::this_thread::sleep_until(due);
        }
    }
    result.simulatedSeconds = app.time().unscaledTime - startTime;
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

}  // namespace bistro::platform
