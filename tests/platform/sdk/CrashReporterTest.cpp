/*
 * A forked child switches crash reporting on and dies, and the parent then plays the next start of
 * the game on the same directory. The dying process leaves its report in a pending file; the next
 * DesktopCrashReporter picks it up, logs it and writes it to the Crashlytics log. A third reporter
 * must find nothing, so a report is handed out once. The same test runs for each way of dying.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace crash_reporter_test {

using namespace bistro::platform;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
namespace fs = std::filesystem;

namespace {

enum class Death { Segfault, UncaughtException };

// A game that switches crash reports on and then dies as asked, in a process of its own.
void RunAndDie(const fs::path& dir, Death death) {
    const pid_t pid = fork();
    if (pid == 0) {
        AppConfig config;
        config.saveDir = dir;
        Application app(std::move(config));
        DesktopCrashReporter reporter(app, dir);
        reporter.SetReportUncaughtExceptionsAsFatal(true);
        if (death == Death::Segfault) raise(SIGSEGV);
        // The exception is thrown on a new thread because GoogleTest catches what is thrown in a
        // test body. On that thread nothing catches it, so std::terminate runs.
        if (death == Death::UncaughtException)
            std::thread([] { throw std::runtime_error("boom"); }).join();
        // Only a child that failed to die gets here. Its exit status 0 is what the parent's check
        // rejects, and _exit keeps it from running the remaining tests a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game did not die";
}

struct Case {
    Death death;
    // The text the report must begin with.
    const char* firstLine;
};

class CrashReporterTest : public ::testing::TestWithParam<Case> {};

TEST_P(CrashReporterTest, TheLastFatalEndIsReportedAtTheNextStartOnce) {
    TempDir dir;
    RunAndDie(dir.path(), GetParam().death);
    const fs::path pending = AnalyticsFiles::Root(dir.path()) / DesktopCrashReporter::kPendingFile;
    // Looked at before another reporter exists, so the text must come from the process that died.
    EXPECT_NE(ReadBytes(pending).find(GetParam().firstLine), std::string::npos)
        << ReadBytes(pending);

    AppConfig config;
    config.saveDir = dir.path();
    Application app(std::move(config));
    {
        ScopedLogCapture log;
        DesktopCrashReporter next(app, dir.path());
        next.SetReportUncaughtExceptionsAsFatal(true);
        ASSERT_TRUE(next.previousReport().has_value());
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the report begins with the expected line.
        EXPECT_EQ(next.previousReport()->rfind(GetParam().firstLine, 0), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().firstLine));
        // The report went to the crash-report log, where `bistro events` shows it.
        const fs::path folder =
            AnalyticsFiles::ServiceFolder(AnalyticsFiles::Root(dir.path()), "Crashlytics");
        const std::string logged = ReadBytes(AnalyticsFiles::SegmentPath(folder, 1));
        EXPECT_NE(logged.find("\"call\":\"crash\""), std::string::npos) << logged;
        EXPECT_NE(logged.find(GetParam().firstLine), std::string::npos) << logged;
    }
    // A run that ended well reports nothing the time after.
    DesktopCrashReporter after(app, dir.path());
    after.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_FALSE(after.previousReport().has_value());
}

INSTANTIATE_TEST_SUITE_P(Deaths, CrashReporterTest,
                         ::testing::Values(Case{Death::Segfault, "fatal signal 11 (SIGSEGV)"},
                                           Case{Death::UncaughtException,
                                                "uncaught exception: boom"}));

}  // namespace

}  // namespace crash_reporter_test
