/*
 * Gathers logged events from per-service folders of segment files into one list, sorts it by time
 * and prints the end of it or the whole. Each segment is read under a size cap and split into
 * lines, and each line is parsed as JSON before it becomes an entry with its output text already
 * made. Nothing reaches `out` until all segments are read, because sorting and the tail need the
 * full list. Unreadable segments and damaged lines are reported on `err` and the run goes on.
 */
#include "EventsCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace bistro::app {

namespace {

namespace fs = std::filesystem;
using platform::AnalyticsFiles::kMaxLineBytes;

// A segment is closed once past its size; its last line may go beyond it.
constexpr std::size_t kMaxSegmentFileBytes = (2u << 20) + kMaxLineBytes;

struct Entry {
    long long time = 0;
    std::size_t service = 0;
    std::string text;
};

// Milliseconds since the Unix epoch as UTC text: 61234 gives 1970-01-01T00:01:01.234Z. A time that
// gmtime_r cannot convert is printed as the bare number.
std::string TimeText(long long ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    if (!gmtime_r(&seconds, &tm)) return std::to_string(ms);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900,
                       tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms % 1000);
}

// A field that is missing or not a string prints as blank padding, so the columns stay aligned.
// The widths only pad: a longer value is kept whole and shifts the rest.
std::string Readable(const platform::Json& e, long long time) {
    const auto text = [&](const char* field) {
        auto it = e.find(field);
        return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto seq = e.find("seq");
    std::string line = fmt::format("{}  {:<13} #{:<6} {:<12} {}", TimeText(time), text("service"),
                                   seq != e.end() ? seq->dump() : "?", text("call"), text("name"));
    if (auto p = e.find("params"); p != e.end()) line += "  " + p->dump();
    return line;
}

}  // namespace

int RunEvents(const EventsArgs& args, const fs::path& saveDir, std::ostream& out,
              std::ostream& err) {
    std::vector<std::string> services;
    for (const char* s : platform::DesktopAnalytics::kServices) services.emplace_back(s);
    // Checked before any log is opened, so a bad name prints no events.
    if (!args.service.empty()) {
        if (std::find(services.begin(), services.end(), args.service) == services.end()) {
            err << "bistro: no service \"" << platform::Excerpt(args.service)
                << "\" (GameAnalytics, Kochava, AppMetrica, Firebase or Crashlytics)\n";
            return 2;
        }
        services = {args.service};
    }
    const fs::path root = platform::AnalyticsFiles::Root(saveDir);
    std::vector<Entry> entries;
    int failed = 0;
    for (std::size_t i = 0; i < services.size(); ++i) {
        const fs::path folder = platform::AnalyticsFiles::ServiceFolder(root, services[i]);
        for (const std::uint64_t segment : platform::AnalyticsFiles::Segments(folder)) {
            const fs::path path = platform::AnalyticsFiles::SegmentPath(folder, segment);
            auto text = platform::ReadBoundedFile(path, kMaxSegmentFileBytes);
            if (!text) {
                err << "bistro: " << path.string() << ": " << text.error() << "\n";
                ++failed;
                continue;
            }
            // A last line without a newline still counts: for "a\nb" the second pass finds no
            // newline, takes end = 3 and leaves start = 4, which ends the loop.
            std::size_t damaged = 0, start = 0;
            const std::string& t = text.value();
            while (start < t.size()) {
                std::size_t end = t.find('\n', start);
                if (end == std::string::npos) end = t.size();
                const std::string_view line = std::string_view(t).substr(start, end - start);
                start = end + 1;
                if (line.empty()) continue;
                auto doc = platform::ParseBoundedJson(line, platform::AnalyticsFiles::LineLimits());
                if (!doc || !doc->is_object()) {
                    ++damaged;
                    continue;
                }
                const auto time = doc->find("time");
                Entry e;
                // An event without an integer time gets 0 and so sorts ahead of those with
                // positive times.
                e.time =
                    time != doc->end() && time->is_number_integer() ? time->get<long long>() : 0;
                e.service = i;
                // The line is a view into this segment's text, so it is copied to outlive the
                // segment.
                e.text = args.json ? std::string(line) : Readable(doc.value(), e.time);
                entries.push_back(std::move(e));
            }
            if (damaged)
                err << "bistro: " << path.string() << ": " << damaged
                    << " damaged line(s) skipped\n";
        }
    }
    // Each service's log is in order already; the merge keeps that order within a service.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    std::size_t from = 0;
    // The size test keeps the unsigned subtraction from wrapping: 10 entries with a tail of 3
    // start at 7, while a tail of 20 prints all 10.
    if (args.tail > 0 && entries.size() > args.tail) from = entries.size() - args.tail;
    for (std::size_t i = from; i < entries.size(); ++i) out << entries[i].text << "\n";
    // Only unreadable segments count here; damaged lines leave the code at 0.
    return failed ? 1 : 0;
}

}  // namespace bistro::app
