/*
 * Turns wall-clock instants into text and back, and does date arithmetic on them. Instants are
 * milliseconds since 1970 in UTC; ToLocal brings in the machine's time zone for writing text,
 * finding midnight and counting days. Parse needs no zone, since the text carries its own offset,
 * and it builds the instant from the parsed numbers through DaysFromCivil. Its reading helpers
 * share one cursor, and the first mismatch ends the parse with an empty result.
 */
#include "platform/time/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace bistro::platform {

namespace {
using namespace std::chrono;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day falls last and one formula fits the month
    // lengths. 1970-01-01 counts as year 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097
    // + 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct LocalParts {
    std::tm tm{};
    long offsetSeconds = 0;
};

LocalParts ToLocal(long long unixSeconds) {
    LocalParts p;
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    localtime_r(&t, &p.tm);
    p.offsetSeconds = p.tm.tm_gmtoff;
    return p;
}

long long FloorDiv(long long a, long long b) {
    // Plain division rounds toward zero, so one is taken off when the signs differ and a remainder
    // is left: -1 ms falls in second -1, and ToText then writes 999 ms.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool ReadInt(const std::string& s, std::size_t& i, int digits, int& out) {
    if (i + static_cast<std::size_t>(digits) > s.size()) return false;
    int v = 0;
    for (int k = 0; k < digits; ++k) {
        char c = s[i + static_cast<std::size_t>(k)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // The cursor and the result change only on success. Signs and spaces are refused, as each
    // character must be a digit.
    i += static_cast<std::size_t>(digits);
    out = v;
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Expect(const std::string& s, std::size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}
}  // namespace

void ManualWallClock::Advance(double seconds) {
    // Rounds to the nearest whole millisecond: 0.0166 moves the clock by 17.
    now_ += milliseconds(static_cast<long long>(std::llround(seconds * 1000.0)));
}

std::string Dates::ToText(WallTime t) {
    const long long ms = t.time_since_epoch().count();
    const long long secs = FloorDiv(ms, 1000);
    const int millis = static_cast<int>(ms - secs * 1000);
    LocalParts p = ToLocal(secs);
    char buf[64];
    if (p.offsetSeconds % 60 != 0) {
        // Historic local mean times have odd seconds in their offset: write UTC instead.
        std::time_t tt = static_cast<std::time_t>(secs);
        std::tm u{};
        gmtime_r(&tt, &u);
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", u.tm_year + 1900,
                      u.tm_mon + 1, u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec, millis);
        return buf;
    }
    const long off = p.offsetSeconds;
    const char sign = off < 0 ? '-' : '+';
    // The sign is printed apart, so hours and minutes must come from a positive value: -12600 s
    // gives 3 and 30, written -03:30.
    const long a = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02ld:%02ld",
                  p.tm.tm_year + 1900, p.tm.tm_mon + 1, p.tm.tm_mday, p.tm.tm_hour, p.tm.tm_min,
                  p.tm.tm_sec, millis, sign, a / 3600, (a % 3600) / 60);
    return buf;
}

std::optional<WallTime> Dates::Parse(const std::string& s) {
    std::size_t i = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    if (!ReadInt(s, i, 4, y) || !Expect(s, i, '-') || !ReadInt(s, i, 2, mo) || !Expect(s, i, '-') ||
        !ReadInt(s, i, 2, d) || !Expect(s, i, 'T') || !ReadInt(s, i, 2, h) || !Expect(s, i, ':') ||
        !ReadInt(s, i, 2, mi) || !Expect(s, i, ':') || !ReadInt(s, i, 2, se)) {
        return std::nullopt;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!ReadInt(s, i, 3, ms)) return std::nullopt;
    }
    // The month is tested first because DaysInMonth indexes its table with it. Second 60 passes
    // and rolls over: 23:59:60 becomes 00:00:00 of the next day.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 60)
        return std::nullopt;
    long offset = 0;
    if (i < s.size() && s[i] == 'Z') {
        ++i;
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        const bool neg = s[i] == '-';
        ++i;
        int oh = 0, om = 0;
        if (!ReadInt(s, i, 2, oh) || !Expect(s, i, ':') || !ReadInt(s, i, 2, om))
            return std::nullopt;
        if (oh > 23 || om > 59) return std::nullopt;
        offset = (oh * 3600L + om * 60L) * (neg ? -1 : 1);
    } else {
        return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    const long long days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // The fields are local time, so the offset comes off to reach UTC: 20:31:33+01:00 is 19:31:33.
    const long long secs = days * 86400LL + h * 3600LL + mi * 60LL + se - offset;
    return WallTime(milliseconds(secs * 1000LL + ms));
}

WallTime Dates::LocalMidnight(WallTime t) {
    const long long secs = FloorDiv(t.time_since_epoch().count(), 1000);
    LocalParts p = ToLocal(secs);
    std::tm m = p.tm;
    m.tm_hour = 0;
    m.tm_min = 0;
    m.tm_sec = 0;
    // Leaves mktime to decide, as daylight saving at midnight may differ from that at t.
    m.tm_isdst = -1;
    const std::time_t mid = std::mktime(&m);
    return WallTime(milliseconds(static_cast<long long>(mid) * 1000LL));
}

int Dates::WholeDaysBetween(WallTime a, WallTime b) {
    // Compare local wall-clock seconds so that a daylight-saving shift does not lose a day.
    auto localSeconds = [](WallTime t) {
        const long long secs = FloorDiv(t.time_since_epoch().count(), 1000);
        return secs + ToLocal(secs).offsetSeconds;
    };
    // Rounds down: b one second before a gives -1, not 0.
    return static_cast<int>(FloorDiv(localSeconds(b) - localSeconds(a), 86400));
}

WallTime Dates::Earliest() {
    return WallTime(milliseconds(DaysFromCivil(1, 1, 1) * 86400LL * 1000LL));
}

double Dates::SecondsBetween(WallTime from, WallTime to) {
    return static_cast<double>((to - from).count()) / 1000.0;
}

WallTime Dates::AddSeconds(WallTime t, double seconds) {
    return t + milliseconds(static_cast<long long>(std::llround(seconds * 1000.0)));
}

}  // namespace bistro::platform
