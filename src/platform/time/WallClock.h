#pragma once
// The wall clock for dates (first launch, timers, offline time). Injectable so that
// tests and simulations decide what "now" is.
#include <chrono>
#include <optional>
#include <string>

namespace bistro::platform {

// Milliseconds, so that the earliest stored date (year 1) is representable.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual WallTime Now() const = 0;
    // Called by the frame loop with each frame's unscaled delta; only simulated clocks move.
    virtual void Advance(double /*seconds*/) {}
};

// The operating system's clock.
class SystemWallClock final : public WallClock {
public:
    WallTime Now() const override {
        return std::chrono::time_point_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now());
    }
};

// A clock that only moves when told: by Advance (the frame loop) or Set (tests).
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(WallTime start) : now_(start) {}
    WallTime Now() const override { return now_; }
    void Advance(double seconds) override;
    void Set(WallTime t) { now_ = t; }

private:
    WallTime now_;
};

namespace Dates {
// The one stored text form of a date and time: ISO 8601 local time with its UTC offset,
// to the millisecond, e.g. "2026-12-22T20:31:33.250+01:00". Independent of locale.
std::string ToText(WallTime t);
// Parses what ToText writes (and the same form without fraction, or with "Z").
// Empty when the text is not such a date.
std::optional<WallTime> Parse(const std::string& text);
// Local midnight of the day that contains t.
WallTime LocalMidnight(WallTime t);
// Whole local calendar days from a to b, rounded down (negative when b is before a).
int WholeDaysBetween(WallTime a, WallTime b);
// The earliest date the store can hold (year 1, as text and back).
WallTime Earliest();
double SecondsBetween(WallTime from, WallTime to);
WallTime AddSeconds(WallTime t, double seconds);
}  // namespace Dates

}  // namespace bistro::platform
