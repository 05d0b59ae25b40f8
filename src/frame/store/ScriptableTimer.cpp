/*
 * Runs a timer from one stored start moment, with nothing counting down: Elapsed, Duration and
 * FinishTime are worked out from that moment and the clock on each call. They all get the start
 * through StoredStart, which looks in the preference store first and then uses the members that
 * cache the parsed date. SetStartTime updates cache and store together, and StartTimer,
 * SubtractTime and ForceFinish go through it.
 */
#include "frame/store/ScriptableTimer.h"

#include <cmath>

#include "frame/store/StoredDate.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
WallTime Now() {
    return Application::Current().clock().Now();
}
}  // namespace

const std::string& ScriptableTimer::PlayerPrefsKey() const {
    if (cachedKey_.empty()) cachedKey_ = key + kKeySuffix;
    return cachedKey_;
}

std::optional<WallTime> ScriptableTimer::StoredStart() const {
    PrefsStore& prefs = Application::Current().prefs();
    const std::string& k = PlayerPrefsKey();
    const std::optional<PrefEntry> entry = prefs.Entry(k);
    if (!entry) return std::nullopt;
    // The cache is used only after the key was found, so deleting the key is enough to make the
    // timer count as not started, even though the cached start remains.
    if (cachedStart_) return cachedStart_;
    // A text that already failed to parse is skipped without another warning; a different text
    // under the key is tried afresh.
    if (badText_ && *badText_ == entry->text) return std::nullopt;
    cachedStart_ = StoredDate::Read(k);
    if (!cachedStart_) badText_ = entry->text;
    return cachedStart_;
}

bool ScriptableTimer::IsStarted() const {
    return StoredStart().has_value();
}

WallTime ScriptableTimer::StartTime() const {
    return StoredStart().value_or(Now());
}

void ScriptableTimer::SetStartTime(WallTime start) {
    cachedStart_ = start;
    StoredDate::Write(PlayerPrefsKey(), start);
}

double ScriptableTimer::Elapsed() const {
    std::optional<WallTime> start = StoredStart();
    return start ? Dates::SecondsBetween(*start, Now()) : 0.0;
}

double ScriptableTimer::Duration() const {
    const double first = duration;
    if (!repeat) return first;
    const double period = repeatDuration;
    // Written as a negated comparison so that NaN is caught along with zero and negative periods,
    // before the division below.
    if (!(period > 0.0)) {
        if (!reportedBadRepeat_) {
            reportedBadRepeat_ = true;
            Log::Error(
                "timer \"{}\" repeats with a repeatDuration of {}; it runs its first period only",
                name(), repeatDuration);
        }
        return first;
    }
    const double elapsed = Elapsed();
    // Also covers a timer that is not started, whose Elapsed is 0. Beyond this point, with first
    // 10, period 5 and 12 seconds elapsed, k is 1 and the result 15, leaving 3 seconds.
    if (elapsed <= first) return first;
    // The smallest whole k with first + k * period >= elapsed; the two steps correct a
    // quotient that rounding put on the wrong side of a whole number.
    double k = std::ceil((elapsed - first) / period);
    if (first + k * period < elapsed) k += 1.0;
    if (k > 0.0 && first + (k - 1.0) * period >= elapsed) k -= 1.0;
    return first + k * period;
}

WallTime ScriptableTimer::FinishTime() const {
    std::optional<WallTime> start = StoredStart();
    return start ? Dates::AddSeconds(*start, Duration()) : Now();
}

void ScriptableTimer::StartTimer(bool force) {
    if (!IsStarted() || force) SetStartTime(Now());
}

void ScriptableTimer::SubtractTime(double seconds) {
    if (std::optional<WallTime> start = StoredStart())
        SetStartTime(Dates::AddSeconds(*start, -seconds));
}

void ScriptableTimer::ForceFinish() {
    SetStartTime(Dates::Earliest());
}

void ScriptableTimer::Clear() {
    Application::Current().prefs().DeleteKey(PlayerPrefsKey());
    Cleared.Raise();
    Log::Info("Timer cleared");
}

}  // namespace bistro::frame
