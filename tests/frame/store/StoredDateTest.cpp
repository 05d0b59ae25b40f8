// Stored dates: only real calendar dates read back, and a stored value that is no date is
// reported with the value itself.
#include <gtest/gtest.h>

#include <string>

#include "frame/store/ManualClockApp.h"
#include "frame/store/StoredDate.h"
#include "platform/core/Log.h"

namespace stored_date_test {

using namespace bistro::frame;
using namespace bistro::platform;
using bistro::test::Afternoon;
using bistro::test::ManualClockApp;

namespace {

TEST(StoredDateTest, OnlyRealCalendarDaysParse) {
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"2020-02-29T00:00:00.000+00:00", true},  // a leap year
        {"2020-02-30T00:00:00.000+00:00", false},
        {"2020-02-31T00:00:00.000+00:00", false},
        {"2021-02-29T00:00:00.000+00:00", false},
        {"1900-02-29T00:00:00Z", false},  // a century, not a leap year
        {"2000-02-29T00:00:00Z", true},   // every 400 years, a leap year
        {"2026-04-31T12:00:00Z", false},
        {"2026-12-31T23:59:59.999-05:00", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dates::Parse(c.text).has_value(), c.parses) << c.text;
    }
}

TEST(StoredDateTest, ValueThatIsNoDateIsNamedInItsWarning) {
    ManualClockApp run(Afternoon());
    run.app.prefs().SetInt("asNumber", 20200101);
    run.app.prefs().SetString("impossible", "2020-02-31T00:00:00.000+00:00");
    ScopedLogCapture log;
    EXPECT_FALSE(StoredDate::Read("asNumber"));
    EXPECT_FALSE(StoredDate::Read("impossible"));
    EXPECT_FALSE(StoredDate::Read("absent"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "20200101"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "asNumber"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "2020-02-31"));
}

}  // namespace

}  // namespace stored_date_test
