/*
 * Keeps the first launch day and the session count in the preference store. The count is read from
 * the store on each call, while the date is cached in per-application state that separates what
 * the store holds from the value handed to callers. TrySaveFirstLaunchDate relies on that
 * separation.
 */
#include "frame/store/UserLifeTimeData.h"

#include <limits>
#include <optional>

#include "frame/store/StoredDate.h"
#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    bool storedRead = false;
    std::optional<WallTime> stored;  // what the store holds, once read
    std::optional<WallTime> firstLaunchDate;
};
Statics& S() {
    return Application::Current().State<Statics>();
}

const std::optional<WallTime>& Stored() {
    Statics& s = S();
    // The flag is separate from the optional because an empty result is also an answer: a missing
    // or unreadable date is looked up, and warned about, only once.
    if (!s.storedRead) {
        s.storedRead = true;
        s.stored = StoredDate::Read(UserLifeTimeData::kFirstLaunchDateKey);
    }
    return s.stored;
}

WallTime TodayMidnight() {
    return Dates::LocalMidnight(Application::Current().clock().Now());
}
}  // namespace

WallTime UserLifeTimeData::FirstLaunchDate() {
    Statics& s = S();
    // The fallback to today's midnight goes into firstLaunchDate but not into stored, so a later
    // TrySaveFirstLaunchDate still sees that nothing is saved and writes it.
    if (!s.firstLaunchDate) s.firstLaunchDate = Stored().value_or(TodayMidnight());
    return *s.firstLaunchDate;
}

void UserLifeTimeData::SetFirstLaunchDate(WallTime date) {
    Statics& s = S();
    s.firstLaunchDate = date;
    s.stored = date;
    s.storedRead = true;
    StoredDate::Write(kFirstLaunchDateKey, date);
}

int UserLifeTimeData::SessionCount() {
    return Application::Current().prefs().GetInt(kSessionCountKey, 0);
}

void UserLifeTimeData::SetSessionCount(int count) {
    Application::Current().prefs().SetInt(kSessionCountKey, count);
}

void UserLifeTimeData::IncrementSessionCount() {
    const int count = SessionCount();
    if (count < std::numeric_limits<int>::max()) SetSessionCount(count + 1);
}

void UserLifeTimeData::TrySaveFirstLaunchDate() {
    if (!Stored()) SetFirstLaunchDate(TodayMidnight());
}

int UserLifeTimeData::GetDaysSinceFirstLaunch() {
    return Dates::WholeDaysBetween(FirstLaunchDate(), Application::Current().clock().Now());
}

}  // namespace bistro::frame
