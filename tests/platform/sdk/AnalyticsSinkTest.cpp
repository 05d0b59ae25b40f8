/*
 * Events recorded through a file sink, or through the services of an Application, land in a
 * temporary directory, and the tests then look at the segment files, the sequence numbers and the
 * warnings. Opening a sink on a directory that already holds segments continues their numbering,
 * and that is how one test plays several runs of a game. Where the files themselves are read, the
 * sink has first been closed or flushed. The last two tests cover the install id and the upload
 * cursor, which are stored as files of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace analytics_sink_test {

using namespace bistro::platform;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
using bistro::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

constexpr const char* kId = "0123456789abcdef0123456789abcdef";

std::unique_ptr<FileAnalyticsSink> OpenSink(const fs::path& root, AnalyticsLogSettings s = {}) {
    auto sink = FileAnalyticsSink::Open(root, "Firebase", kId, s);
    EXPECT_TRUE(sink.ok()) << sink.error();
    return sink ? std::move(sink).value() : nullptr;
}

// Every line of every segment, oldest first, parsed.
std::vector<nlohmann::json> Lines(const fs::path& root) {
    // Only text that ends in a newline counts as a line, so a cut-off tail is left out. A complete
    // line that is not valid JSON makes parse throw, which fails the calling test.
    std::vector<nlohmann::json> out;
    const fs::path folder = AnalyticsFiles::ServiceFolder(root, "Firebase");
    for (std::uint64_t s : AnalyticsFiles::Segments(folder)) {
        const std::string text = ReadBytes(AnalyticsFiles::SegmentPath(folder, s));
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    }
    return out;
}

TEST(AnalyticsSink, ALineHoldsTheEventWithItsInstallIdAndSequenceNumber) {
    TempDir dir;
    {
        // The sink lives in a scope of its own because nothing flushes it here: its destruction
        // has to bring both events to disk before Lines reads them.
        auto sink = OpenSink(dir.path());
        // The quote and the newline in the string must be escaped in the file. A raw newline would
        // split the event into two lines, and neither half would parse.
        const AnalyticsParameter params[] = {
            {"value", 0.25}, {"precision", std::string("Pre\"cise\n")}, {"count", 3LL}};
        sink->Record("event", "ad_impression_revenue", params);
        sink->Record("design", "RewardedAd:Frenzy:\tClaimed");
    }
    const auto lines = Lines(dir.path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[0]["install"], kId);
    EXPECT_EQ(lines[0]["service"], "Firebase");
    EXPECT_EQ(lines[0]["call"], "event");
    EXPECT_EQ(lines[0]["params"]["value"], 0.25);
    EXPECT_EQ(lines[0]["params"]["precision"], "Pre\"cise\n");
    EXPECT_EQ(lines[0]["params"]["count"], 3);
    EXPECT_GT(lines[0]["time"].get<long long>(), 1600000000000LL);
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_EQ(lines[1]["name"], "RewardedAd:Frenzy:\tClaimed");
}

TEST(AnalyticsSink, SequenceNumbersGoOnAcrossRunsEvenPastADamagedOrCutLastLine) {
    TempDir dir;
    {
        auto sink = OpenSink(dir.path());
        for (int i = 0; i < 5; ++i) sink->Record("design", "A");
    }
    // A run that died with the disk full left half a line behind.
    const fs::path folder = AnalyticsFiles::ServiceFolder(dir.path(), "Firebase");
    const fs::path first = AnalyticsFiles::SegmentPath(folder, 1);
    // The tail has no newline, so event 6 never counts as written. The next opening must find 5 as
    // the last number and give 6 to event B.
    WriteBytes(first, ReadBytes(first) + "{\"seq\":6,\"ins");
    {
        auto sink = OpenSink(dir.path());
        EXPECT_EQ(sink->lastSeq(), 5u);
        sink->Record("design", "B");
    }
    // The cut line stays alone: the next event went to a segment of its own.
    EXPECT_EQ(AnalyticsFiles::Segments(folder), (std::vector<std::uint64_t>{1, 2}));
    // A third opening has to find the highest number in segment 2, since segment 1 still ends in
    // the damaged tail.
    auto sink = OpenSink(dir.path());
    EXPECT_EQ(sink->lastSeq(), 6u);
}

TEST(AnalyticsSink, RotatesBySizeAndDeletesOnlyWhatIsUploadedUnlessOverItsCap) {
    TempDir dir;
    AnalyticsLogSettings s;
    // With small segments the limits are reached quickly: the cap is 6 * 4096 = 24576 bytes. A
    // line holds the 200-byte name plus its other fields, so 60 events stay below the cap and 160
    // go well past it.
    s.maxSegmentBytes = 4096;
    s.keepSegments = 3;
    s.maxTotalBytes = 6 * 4096;
    auto sink = OpenSink(dir.path(), s);
    const fs::path folder = AnalyticsFiles::ServiceFolder(dir.path(), "Firebase");
    // Segment numbers start at 1, so nothing lies below this mark and no segment counts as
    // uploaded yet.
    sink->ReleaseBelow(1);  // an uploader that has sent nothing yet
    const std::string name(200, 'x');
    // One event a frame.
    const auto record = [&](int n) {
        for (int i = 0; i < n; ++i) {
            sink->Record("design", name);
            sink->Flush();
        }
    };
    record(60);  // about 5 segments, under the cap
    EXPECT_EQ(AnalyticsFiles::Segments(folder).front(), 1u) << "nothing was uploaded";

    bistro::platform::ScopedLogCapture log;
    record(100);
    const auto over = AnalyticsFiles::Segments(folder);
    EXPECT_GT(over.front(), 1u) << "past the cap the oldest go, uploaded or not";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "never uploaded"));
    // The limit allows one extra segment of 4096 bytes, because the total can pass the cap while
    // the newest segment is still being filled.
    std::uintmax_t total = 0;
    for (std::uint64_t n : over) total += fs::file_size(AnalyticsFiles::SegmentPath(folder, n));
    EXPECT_LE(total, s.maxTotalBytes + 4096);

    // Everything below the newest segment now counts as uploaded. The next 25 events fill further
    // segments, and the released ones are deleted until keepSegments, here 3, remain.
    sink->ReleaseBelow(over.back());
    record(25);
    EXPECT_EQ(AnalyticsFiles::Segments(folder).size(), 3u);
    // The numbers never restart, whatever was deleted.
    EXPECT_EQ(sink->lastSeq(), 185u);
}

TEST(AnalyticsSink, AnEventTooLongForALineIsRefusedWithAWarning) {
    TempDir dir;
    auto sink = OpenSink(dir.path());
    ScopedLogCapture log;
    // The name alone is as long as a whole line may be, so the line with its other fields cannot
    // fit. The refused event must not use up a sequence number, or the log would show a gap.
    sink->Record("design", std::string(AnalyticsFiles::kMaxLineBytes, 'x'));
    EXPECT_EQ(sink->lastSeq(), 0u);
    EXPECT_EQ(sink->failedWrites(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not kept"));
}

TEST(DesktopAnalytics, AFramesEventsReachEachServicesLogWhenTheFrameEnds) {
    TempDir dir;
    AppConfig config;
    config.saveDir = dir.path();
    Application app(std::move(config));
    GameAnalyticsService::Of(app).DesignEvent("Upgrade:speed");
    KochavaService::Of(app).SendEvent("Upgrade:speed");
    AppMetricaService::Of(app).ReportEvent("Upgrade:speed");
    FirebaseAnalyticsService::Of(app).LogEvent("Upgrade_speed");
    DesktopAnalytics& analytics = DesktopAnalytics::Of(app);
    // Until the frame ends the events are only waiting, so each log still stands at 0. One call to
    // Frame then has to write exactly one event for each service.
    for (const char* service : {"GameAnalytics", "Kochava", "AppMetrica", "Firebase"})
        EXPECT_EQ(analytics.FileSink(service)->lastSeq(), 0u) << service;
    app.Frame(0.02f);
    for (const char* service : {"GameAnalytics", "Kochava", "AppMetrica", "Firebase"})
        EXPECT_EQ(analytics.FileSink(service)->lastSeq(), 1u) << service;
    EXPECT_EQ(analytics.uploader(), nullptr) << "no server was named";
}

TEST(AnalyticsFiles, InstallIdIsKeptAndADamagedOneReplaced) {
    TempDir dir;
    auto first = AnalyticsFiles::InstallId(dir.path());
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value().size(), 32u);
    // The second call must return the stored id, not make a new one, or one installation would
    // look like two.
    EXPECT_EQ(AnalyticsFiles::InstallId(dir.path()).value(), first.value());
    // The damaged text holds slashes and dots, so the last check shows that none of it was carried
    // over into the new id.
    WriteBytes(dir.path() / "install-id", "../../etc/passwd\n");
    ScopedLogCapture log;
    auto replaced = AnalyticsFiles::InstallId(dir.path());
    ASSERT_TRUE(replaced.ok());
    EXPECT_NE(replaced.value(), first.value());
    EXPECT_EQ(replaced.value().find('/'), std::string::npos);
}

TEST(AnalyticsFiles, ADamagedCursorIsAnErrorNamingTheFile) {
    TempDir dir;
    AnalyticsFiles::Cursor c{3, 120, 44};
    ASSERT_TRUE(AnalyticsFiles::WriteCursor(dir.path(), c).ok());
    auto back = AnalyticsFiles::ReadCursor(dir.path());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->segment, 3u);
    EXPECT_EQ(back->offset, 120u);
    EXPECT_EQ(back->seq, 44u);
    // The four texts fail in different ways: a negative number, JSON that is not an object, JSON
    // that is cut short, and an object without its seq. Each one has to give an error, not a
    // cursor with default values.
    for (const char* text : {"{\"segment\":-1,\"offset\":0,\"seq\":0}", "[1,2,3]", "{\"segment\":1",
                             "{\"segment\":1,\"offset\":2}"}) {
        WriteBytes(dir.path() / "upload-cursor.json", text);
        auto bad = AnalyticsFiles::ReadCursor(dir.path());
        EXPECT_FALSE(bad.ok()) << text;
        EXPECT_NE(bad.error().find("upload-cursor.json"), std::string::npos) << bad.error();
    }
}

}  // namespace

}  // namespace analytics_sink_test
