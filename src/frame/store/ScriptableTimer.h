#pragma once
// A wall-clock timer kept as its start moment under key + "_timerStart", so it also runs
// while the game is closed. Without `repeat` it runs one period of `duration` seconds and
// then stays finished; with `repeat` it runs on in periods of `repeatDuration` seconds and
// always reports the remainder of its current period. Used for idle income and notifications.
#include <optional>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Event.h"
#include "platform/time/WallClock.h"

namespace bistro::frame {

class ScriptableTimer : public platform::Asset {
public:
    static constexpr const char* kClassName = "ScriptableTimer";
    static constexpr const char* kKeySuffix = "_timerStart";

    // Raised by Clear.
    platform::Event<> Cleared;
    std::string key;        // designer value: base of the preference key
    float duration = 0.0f;  // seconds of the first period [Limit: >= 0]
    bool repeat = false;
    // seconds [Limit: > 0]
    float repeatDuration = 0.0f;  // seconds of each later period; must be above 0 with repeat

    // key + "_timerStart", fixed at first use.
    const std::string& PlayerPrefsKey() const;
    // A start moment is stored (a stored text that is not a date counts as none).
    bool IsStarted() const;
    // Now when not started; otherwise the stored start, parsed once and then cached.
    platform::WallTime StartTime() const;
    // Caches and stores the start.
    void SetStartTime(platform::WallTime start);
    // Seconds since the start; 0 when not started.
    double Elapsed() const;
    // End of the current period, in seconds after the start: `duration`, plus with `repeat`
    // the fewest whole `repeatDuration` periods that reach Elapsed.
    virtual double Duration() const;
    double Remaining() const { return Duration() - Elapsed(); }
    bool IsFinished() const { return Remaining() <= 0.0; }
    // Now when not started; otherwise StartTime + Duration.
    platform::WallTime FinishTime() const;

    // Starts counting from now, unless already started and not forced.
    void StartTimer(bool force = false);
    // Moves the start earlier, so the timer advances; nothing when not started.
    void SubtractTime(double seconds);
    // Moves the start to the earliest date, so that a timer without repeat is finished.
    void ForceFinish();
    // Deletes the stored start, raises Cleared and logs "Timer cleared". The cached start
    // stays, but the timer counts as not started until the next start.
    void Clear();

    template <class B>
    static void Describe(B& b) {
        b.Field("key", &ScriptableTimer::key);
        b.Field("duration", &ScriptableTimer::duration);
        b.Field("repeat", &ScriptableTimer::repeat);
        b.Field("repeatDuration", &ScriptableTimer::repeatDuration);
    }

private:
    std::optional<platform::WallTime> StoredStart() const;

    mutable std::string cachedKey_;
    mutable std::optional<platform::WallTime> cachedStart_;
    // The last stored text found not to be a date, so that it is reported once.
    mutable std::optional<std::string> badText_;
    mutable bool reportedBadRepeat_ = false;
};

}  // namespace bistro::frame
