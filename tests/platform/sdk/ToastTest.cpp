/*
 * Toasts are shown through the Toast that belongs to an Application, time passes by running
 * frames, and the results are read from Showing, the log and the draw list. The desktop toast
 * keeps one message at a time, and a newer one replaces it and starts its time again. DrawToast
 * draws from what the application's Toast is showing, so it adds nothing when no message is up or
 * a recording toast is installed.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/Toast.h"
#include "platform/sdk/ToastOverlay.h"
#include "platform/ui/UiDrawList.h"

namespace toast_test {

using namespace bistro::platform;

namespace {

TEST(ToastTest, DesktopLogsOnceAndShowsTheLatestMessageForTwoSeconds) {
    Application app;
    Toast& toast = Toast::Of(app);
    ASSERT_NE(dynamic_cast<DesktopToast*>(&toast), nullptr);
    EXPECT_FALSE(toast.Showing());

    ScopedLogCapture log;
    // A frame lasts a quarter of a second, so four frames make one second and eight make up the
    // whole life of a toast.
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) app.Frame(0.25f);
    };
    toast.Show("Copied");
    step(4);  // halfway through its time
    EXPECT_EQ(toast.Showing(), "Copied");
    toast.Show("No connection");
    EXPECT_EQ(toast.Showing(), "No connection");

    // The newer message has its own two seconds.
    step(4);
    EXPECT_EQ(toast.Showing(), "No connection");
    step(4);
    EXPECT_FALSE(toast.Showing());

    std::vector<std::string> toastLines;
    // Other parts may log during the frames, so only lines that hold one of the two messages are
    // counted.
    for (const LogLine& line : log.lines()) {
        if (line.text.find("Copied") != std::string::npos ||
            line.text.find("No connection") != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Info);
            toastLines.push_back(line.text);
        }
    }
    EXPECT_EQ(toastLines.size(), 2u) << "a toast must be logged once, when shown";
}

TEST(ToastTest, OverlayDrawsOnlyWhileAToastShows) {
    Application app;
    UiDrawList ui;
    DrawToast(app, ui, {1080, 1920});
    EXPECT_TRUE(ui.empty());

    Toast::Of(app).Show("Saved");
    DrawToast(app, ui, {1080, 1920});
    ASSERT_FALSE(ui.empty());
    // The strip sits in the lower part of the screen and inside it.
    for (const UiVertex& v : ui.vertices()) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 1080.0f);
        EXPECT_GT(v.position.y, 0.0f);
        // Positions grow upwards, so the lower half of a screen 1920 high is y below 960.
        EXPECT_LT(v.position.y, 1920.0f * 0.5f);
    }
}

TEST(ToastTest, ARecordingSinkReplacesTheDesktopOne) {
    Application app;
    auto recording = std::make_unique<RecordingToast>();
    // The application takes ownership in Set, so this plain pointer is valid only while the
    // application keeps that toast.
    RecordingToast* fake = recording.get();
    Toast::Set(app, std::move(recording));
    ScopedLogCapture log;
    Toast::Of(app).Show("Hello");
    EXPECT_EQ(fake->messages(), std::vector<std::string>{"Hello"});
    EXPECT_TRUE(log.lines().empty());
    UiDrawList ui;
    DrawToast(app, ui, {100, 100});
    EXPECT_TRUE(ui.empty());
}

}  // namespace

}  // namespace toast_test
