// A save that fails is never silent: the player sees a toast, the autosave tries again soon,
// and the first save that gets through after failures says so.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/Toast.h"

namespace bistro::platform {
namespace save_failure_test {
namespace {

using test::RawDb;
using test::TempDir;

TEST(SaveFailureTest, FailedAutosaveIsShownAndRetriedSoon) {
    TempDir dir;
    const auto file = dir.path() / PrefsStore::kFileName;
    auto opened = PrefsStore::Open(dir.path());
    ASSERT_TRUE(opened.ok()) << opened.error();
    RawDb raw(file);
    // As a full disk would: the file opens and reads, and no write reaches it.
    raw.Exec(
        "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");

    AppConfig config;
    config.prefs = std::move(opened).value();
    config.autosaveSeconds = 5.0;
    Application app(std::move(config));
    auto toast = std::make_unique<RecordingToast>();
    const RecordingToast& shown = *toast;
    Toast::Set(app, std::move(toast));
    app.prefs().SetInt("progress", 7);

    ScopedLogCapture log;
    auto runFor = [&](double seconds) {
        for (long i = 0; i < std::lround(seconds * 10.0); ++i) app.Frame(0.1f);
    };
    runFor(5.0);
    EXPECT_TRUE(app.lastSaveFailed());
    ASSERT_EQ(shown.messages().size(), 1u);
    EXPECT_EQ(shown.messages()[0], Application::kSaveFailedToast);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));

    // Each retry that fails says so again.
    runFor(Application::kSaveRetrySeconds);
    EXPECT_EQ(shown.messages().size(), 2u);

    raw.Exec("DROP TRIGGER full");
    // Well before a whole autosave interval.
    runFor(Application::kSaveRetrySeconds);
    EXPECT_FALSE(app.lastSaveFailed());
    ASSERT_EQ(shown.messages().size(), 3u);
    EXPECT_EQ(shown.messages()[2], Application::kSavedAgainToast);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "progress"), "7");

    // Saves that keep succeeding stay quiet.
    app.prefs().SetInt("progress", 8);
    runFor(5.0);
    EXPECT_EQ(shown.messages().size(), 3u);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "progress"), "8");
}

}  // namespace
}  // namespace save_failure_test
}  // namespace bistro::platform
