// `bistro events`: the save folder's analytics logs as a person reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/AnalyticsSink.h"
#include "support/CommandRun.h"

namespace events_command_test {

using namespace bistro::platform;
using bistro::test::CommandRun;
using bistro::test::RunBistro;
using bistro::test::TempDir;

namespace {

// Counts newline characters, so the last line is counted only if it ends in one; the exact totals
// below rely on that.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class EventsCommandTest : public ::testing::Test {
protected:
    EventsCommandTest() {
        const auto root = AnalyticsFiles::Root(dir.path());
        const std::string id = AnalyticsFiles::InstallId(root).value();
        auto kochava = FileAnalyticsSink::Open(root, "Kochava", id).value();
        auto firebase = FileAnalyticsSink::Open(root, "Firebase", id).value();
        // Two services with three events each make the six lines the unfiltered command prints.
        // Each sink numbers its own events: the last Firebase one is seq 3, though six were
        // recorded in all.
        for (int i = 1; i <= 3; ++i) {
            kochava->Record("event", "Upgrade:speed" + std::to_string(i));
            kochava->Flush();
            const AnalyticsParameter value[] = {{"value", 0.5}};
            firebase->Record("event", "ad_impression_revenue", value);
            firebase->Flush();
        }
    }
    std::string Args(const std::string& more) const {
        return "events --save " + dir.path().string() + " " + more;
    }
    TempDir dir;
};

TEST_F(EventsCommandTest, PrintsEveryServicesEventsOldestFirstOrTheLastOnesOfOne) {
    CommandRun all = RunBistro(Args(""));
    ASSERT_EQ(all.exitCode, 0) << all.out;
    EXPECT_EQ(Lines(all.out), 6) << all.out;
    EXPECT_NE(all.out.find("Kochava"), std::string::npos);
    EXPECT_NE(all.out.find("{\"value\":0.5}"), std::string::npos) << all.out;

    // The tail is taken after the service filter: of Kochava's speed1, speed2 and speed3 the last
    // two remain, still oldest first.
    CommandRun tail = RunBistro(Args("--service Kochava --tail 2"));
    ASSERT_EQ(tail.exitCode, 0) << tail.out;
    EXPECT_EQ(Lines(tail.out), 2) << tail.out;
    EXPECT_EQ(tail.out.find("speed1"), std::string::npos);
    EXPECT_LT(tail.out.find("speed2"), tail.out.find("speed3"));

    CommandRun json = RunBistro(Args("--service Firebase --json --tail 1"));
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // output begins.
    EXPECT_EQ(json.out.rfind("{\"seq\":3,", 0), 0u) << json.out;
}

TEST_F(EventsCommandTest, ADamagedLineIsSkippedAndSaidAndAnUnknownServiceRefused) {
    const auto folder = AnalyticsFiles::ServiceFolder(AnalyticsFiles::Root(dir.path()), "Kochava");
    const auto segment = AnalyticsFiles::SegmentPath(folder, 1);
    // The broken record is appended, not written over the segment, so the three good events before
    // it must still print; with the notice about the skipped line that makes the four lines
    // expected below.
    bistro::test::WriteBytes(segment, bistro::test::ReadBytes(segment) + "{\"seq\": [[[[[[\n");
    CommandRun r = RunBistro(Args("--service Kochava"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("1 damaged line(s) skipped"), std::string::npos) << r.out;
    EXPECT_EQ(Lines(r.out), 4) << r.out;

    // A relative path in place of a service name must end in exit code 2 and a single line, with
    // no events printed.
    CommandRun bad = RunBistro(Args("--service ../prefs"));
    EXPECT_EQ(bad.exitCode, 2) << bad.out;
    EXPECT_EQ(Lines(bad.out), 1) << bad.out;
}

// No sink was ever opened on this folder, so there are no logs to read; that counts as success
// with empty output, not as an error.
TEST(EventsCommand, ASaveWithoutEventsPrintsNothing) {
    TempDir empty;
    CommandRun r = RunBistro("events --save " + empty.path().string());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
}

}  // namespace

}  // namespace events_command_test
