/*
 * Builds the balance report as one HTML string from a report it only reads. ReportPageHtml sets up
 * a single time axis and appends the headline numbers, the visit table, the cash chart and the
 * timeline. Both charts use that axis, so a moment stands at the same x in each. A visit is taken
 * to end when the next one arrives or, for the last, when the run ends, which relies on the visits
 * being listed in order of arrival.
 */
#include "autoplay/ReportPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bistro::autoplay {

namespace {

constexpr double kWidth = 960.0;  // pixels of each chart
constexpr double kLeft = 70.0;    // room for the value axis
constexpr double kRight = 20.0;
constexpr double kCashHeight = 260.0;
constexpr double kRowHeight = 46.0;  // one visit in the timeline
// The visits' colours, in turn: a world keeps its colour only by its number.
constexpr const char* kWorldColors[] = {"#d9442e", "#2e7dd9", "#2ea35a", "#a05cd6", "#d9a12e"};

// The second remainder keeps the index in range for numbers below 1 as well. With five colours,
// world 6 gets the first again, and world 0 gives (-1 + 5) % 5 = 4, the last.
const char* WorldColor(int world) {
    const int n = static_cast<int>(std::size(kWorldColors));
    return kWorldColors[((world - 1) % n + n) % n];
}

// For text that goes between tags or into a quoted attribute. It makes one pass over the input, so
// the ampersands it writes itself are not escaped again.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Rounds to whole seconds before splitting, so 119.6 gives 2:00 and not 1:60. Negative times show
// as 0:00, and minutes are not folded into hours: 3700 s reads 61:40.
std::string Clock(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

// Ticks every `step` minutes along the time axis, chosen so that about ten fit.
double TickMinutes(double spanSeconds) {
    // Takes the smallest step that cuts the span into at most 12 parts. A 45-minute run would need
    // 22.5 parts at 2 minutes, so it gets 5 (9 parts); past 12 hours the step stays at 120.
    for (double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0})
        if (spanSeconds / 60.0 / step <= 12.0) return step;
    return 120.0;
}

// Maps game time to pixels: 0 falls on x = 70 and the span's end on x = 940, 870 pixels apart.
// With a span of 1740 s, t = 600 lands on 70 + 300 = 370. The span must be above zero, since X
// divides by it.
struct Axis {
    double span = 1.0;  // game seconds shown
    double X(double t) const { return kLeft + (kWidth - kLeft - kRight) * t / span; }
};

void TimeTicks(std::string& svg, const Axis& axis, double top, double bottom) {
    const double step = TickMinutes(axis.span) * 60.0;
    // The small allowance keeps a tick that falls right on the end of the axis in spite of
    // rounding.
    for (double t = 0.0; t <= axis.span + 1e-6; t += step) {
        const double x = axis.X(t);
        svg += fmt::format(
            R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#ddd"/>)"
            R"(<text x="{0:.1f}" y="{3:.1f}" text-anchor="middle">{4} min</text>)",
            x, top, bottom, bottom + 14.0, std::llround(t / 60.0));
    }
}

std::string CashChart(const AutoPlayReport& r, const Axis& axis) {
    // Starting at 1 keeps the scale from dividing by zero when there are no samples or the cash
    // stays at 0.
    long long top = 1;
    for (const CashSample& c : r.cash) top = std::max(top, c.cash);
    const double height = kCashHeight;
    const double plotTop = 10.0;
    const double plotBottom = height - 24.0;
    // SVG's y grows downwards, so the value is subtracted from the bottom. With a top of 1000,
    // cash 0 is at 236, 250 at 179.5 and 1000 at 10.
    auto y = [&](long long cash) {
        return plotBottom - (plotBottom - plotTop) * static_cast<double>(cash) / top;
    };
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" )"
                    R"(role="img" aria-label="cash over game time">)",
                    kWidth, height);
    // Each visit's stretch of time in its world's colour, faint, behind the curve.
    for (std::size_t i = 0; i < r.worlds.size(); ++i) {
        const double from = r.worlds[i].arrivedAt;
        const double to = i + 1 < r.worlds.size() ? r.worlds[i + 1].arrivedAt : r.gameSeconds;
        svg += fmt::format(
            R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" )"
            R"(fill-opacity="0.08"/><text x="{:.1f}" y="{:.1f}" fill="{}">world {}</text>)",
            axis.X(from), plotTop, std::max(0.0, axis.X(to) - axis.X(from)), plotBottom - plotTop,
            WorldColor(r.worlds[i].world), axis.X(from) + 4.0, plotTop + 14.0,
            WorldColor(r.worlds[i].world), r.worlds[i].world);
    }
    TimeTicks(svg, axis, plotTop, plotBottom);
    for (int k = 0; k <= 4; ++k) {
        // Whole-number division: a top of 10 gives 0, 2, 5, 7 and 10. The line is drawn at the
        // rounded value, so it agrees with its label even when the spacing is uneven.
        const long long v = top * k / 4;
        svg += fmt::format(
            R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{2:.1f}" y2="{1:.1f}" stroke="#eee"/>)"
            R"(<text x="{3:.1f}" y="{4:.1f}" text-anchor="end">{5}</text>)",
            kLeft, y(v), kWidth - kRight, kLeft - 6.0, y(v) + 4.0, v);
    }
    // One line per visit: cash is per world, so the curve does not run on across a journey.
    for (const WorldVisit& v : r.worlds) {
        std::string points;
        for (const CashSample& c : r.cash) {
            // The world is checked as well as the time, so a sample of another world is left out
            // of this visit's line.
            if (c.at < v.arrivedAt || c.world != v.world) continue;
            // The visit is a reference into the vector, so the address after it is the next visit;
            // the last one is ruled out first because nothing follows it. Stopping here relies on
            // the samples being in time order.
            if (&v != &r.worlds.back() && c.at >= (&v + 1)->arrivedAt) break;
            points += fmt::format("{:.1f},{:.1f} ", axis.X(c.at), y(c.cash));
        }
        if (!points.empty())
            svg +=
                fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2" points="{}"/>)",
                            WorldColor(v.world), points);
    }
    svg += "</svg>";
    return svg;
}

std::string Timeline(const AutoPlayReport& r, const Axis& axis) {
    // Counts at least one row, so a run without visits still gets a chart of 70 pixels with its
    // time ticks.
    const double height =
        24.0 + kRowHeight * static_cast<double>(std::max<std::size_t>(1, r.worlds.size()));
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" )"
                    R"(role="img" aria-label="unlock timeline of each world visit">)",
                    kWidth, height);
    TimeTicks(svg, axis, 0.0, height - 24.0);
    for (std::size_t i = 0; i < r.worlds.size(); ++i) {
        const WorldVisit& v = r.worlds[i];
        // The middle of the visit's row: 23 for the first, 69 for the second.
        const double mid = kRowHeight * (static_cast<double>(i) + 0.5);
        const char* color = WorldColor(v.world);
        const double end = i + 1 < r.worlds.size() ? r.worlds[i + 1].arrivedAt : r.gameSeconds;
        svg += fmt::format(
            R"(<text x="{:.1f}" y="{:.1f}" text-anchor="end">world {}</text>)"
            R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="2"/>)",
            kLeft - 6.0, mid + 4.0, v.world, axis.X(v.arrivedAt), mid, axis.X(end), mid, color);
        // The waits: from the arrival to the first unlock, then between unlocks.
        double previous = v.arrivedAt;
        for (const UnlockRecord& u : v.unlocks) {
            // Example: arrival at 100 s, unlocks at 200 s and 500 s. The gaps are 100 and 300 s,
            // so only the second is marked, as a 5:00 wait. A gap of exactly 240 s is not marked,
            // and the time after the last unlock is not counted as a wait.
            const double gap = u.at - previous;
            if (gap > kLongGapSeconds)
                svg += fmt::format(
                    R"(<g class="gap"><rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="16" )"
                    R"(fill="#e53935" fill-opacity="0.35"/><text x="{:.1f}" y="{:.1f}" )"
                    R"(text-anchor="middle" fill="#b71c1c">{} wait</text></g>)",
                    axis.X(previous), mid - 8.0, axis.X(u.at) - axis.X(previous),
                    (axis.X(previous) + axis.X(u.at)) / 2.0, mid - 11.0, Clock(gap));
            svg += fmt::format(
                R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="{}"><title>{} at {}</title></circle>)",
                axis.X(u.at), mid, color, Escape(u.id), Clock(u.at));
            previous = u.at;
        }
        // The label stands at the moment of completion but tells how long the visit took: arrived
        // at 300 s and completed at 900 s, it reads 10:00.
        if (v.completedAt)
            svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" fill="{}">done {}</text>)",
                               axis.X(*v.completedAt) + 6.0, mid + 16.0, color,
                               Clock(*v.completedAt - v.arrivedAt));
    }
    svg += "</svg>";
    return svg;
}

std::string VisitTable(const AutoPlayReport& r) {
    std::string rows;
    for (const WorldVisit& v : r.worlds) {
        // Measures waits as the timeline does, from the arrival and then from unlock to unlock,
        // and uses the same limit, so both mark the same visits. The limit is applied before
        // rounding: 240.3 s shows as 4:00 and is still marked. A visit without unlocks shows 0:00
        // here.
        double longest = 0.0;
        double previous = v.arrivedAt;
        for (const UnlockRecord& u : v.unlocks) {
            longest = std::max(longest, u.at - previous);
            previous = u.at;
        }
        const std::string first =
            v.unlocks.empty() ? "-" : Clock(v.unlocks.front().at - v.arrivedAt);
        rows += fmt::format(
            "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{} of {}</td><td>{}</td>"
            "<td{}>{}</td><td>{}</td></tr>",
            v.world, Clock(v.arrivedAt), v.completedAt ? Clock(*v.completedAt) : "-",
            v.completedAt ? Clock(*v.completedAt - v.arrivedAt) : "-", v.unlocks.size(),
            v.unlockablesTotal, first, longest > kLongGapSeconds ? R"( class="long")" : "",
            Clock(longest), v.upgrades.size());
    }
    return "<table><tr><th>world</th><th>arrived</th><th>finished</th><th>took</th>"
           "<th>unlocks</th><th>first unlock after</th><th>longest "
           "wait</th><th>upgrades</th></tr>" +
           rows + "</table>";
}

}  // namespace

std::string ReportPageHtml(const AutoPlayReport& r) {
    Axis axis;
    // At least a minute, so that a run of no length does not make the axis divide by zero. A run
    // of 30 s fills the left half of the charts.
    axis.span = std::max(60.0, r.gameSeconds);
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<title>Bistro autoplay balance</title><style>"
        "body{font-family:sans-serif;margin:24px;color:#222}"
        "svg{display:block;margin:8px 0 24px}svg text{font-size:11px;font-family:sans-serif}"
        "table{border-collapse:collapse}td,th{padding:3px 10px;border-bottom:1px solid #ddd;"
        "text-align:right}td.long{color:#b71c1c;font-weight:bold}"
        "</style></head><body>\n";
    page += fmt::format(
        "<h1>Autoplay balance</h1><p>{} of game time; {} customers served; {} cash earned, {} "
        "spent; {} unlocks in {} world visits. Waits over {} between unlocks are marked red.</p>\n",
        Clock(r.gameSeconds), r.customersServed, r.cashEarned, r.cashSpent, r.unlocks.size(),
        r.worlds.size(), Clock(kLongGapSeconds));
    page += VisitTable(r);
    page += "\n<h2>Cash over game time</h2>\n" + CashChart(r, axis);
    page += "\n<h2>Unlocks of each visit</h2>\n" + Timeline(r, axis);
    page += "\n</body></html>\n";
    return page;
}

}  // namespace bistro::autoplay
