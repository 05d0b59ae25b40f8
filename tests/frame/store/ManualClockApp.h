#pragma once
// An application whose wall clock only moves when the test moves it.
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/time/WallClock.h"

namespace bistro::test {

struct ManualClockApp {
    explicit ManualClockApp(platform::WallTime start,
                            std::unique_ptr<platform::PrefsStore> prefs = nullptr)
        : app(Config(start, std::move(prefs))) {}

    // Moves "now" by a number of seconds (negative moves it back).
    void Advance(double seconds) { clock->Set(platform::Dates::AddSeconds(clock->Now(), seconds)); }
    platform::WallTime Now() const { return clock->Now(); }

    platform::ManualWallClock* clock = nullptr;
    platform::Application app;

private:
    platform::AppConfig Config(platform::WallTime start,
                               std::unique_ptr<platform::PrefsStore> prefs) {
        auto c = std::make_unique<platform::ManualWallClock>(start);
        clock = c.get();
        platform::AppConfig config;
        config.clock = std::move(c);
        config.prefs = std::move(prefs);
        return config;
    }
};

// A fixed moment in the afternoon, local time.
inline platform::WallTime Afternoon() {
    return platform::Dates::AddSeconds(
        platform::Dates::LocalMidnight(*platform::Dates::Parse("2026-03-10T12:00:00Z")),
        15.5 * 3600);
}

}  // namespace bistro::test
