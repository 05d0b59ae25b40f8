/*
 * An address is checked by IsWebAddress, and an opener then starts a program with it or only
 * records it. The tests cover which addresses pass, how the desktop opener reports a failure, and
 * which opener an Application has before and after Set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/UrlOpener.h"

namespace url_opener_test {

using namespace bistro::platform;

namespace {

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    // The capital letters show that the case of the scheme does not matter, and the three slashes
    // in a row leave the host empty. Blanks, line breaks and a leading dash are refused because
    // the address becomes an argument of a program, where "--help" or "-https" could be read as an
    // option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com", true},
        {"HTTP://example.com/a?b=c", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(IsWebAddress(url), expected) << url;
}

TEST(UrlOpenerTest, DesktopOpenerStartsTheProgramOrReportsWhyNot) {
    ScopedLogCapture log;
    // The Unix program "true" ignores its arguments and succeeds, so a start can be tested without
    // opening a browser.
    EXPECT_TRUE(DesktopUrlOpener("true").Open("https://example.com"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(DesktopUrlOpener("/nonexistent/bistro-opener").Open("https://example.com"));
    // The program would start here, but the address is refused first. With the missing program
    // above, that makes two warnings.
    EXPECT_FALSE(DesktopUrlOpener("true").Open("file:///etc/passwd"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// A headless run has no one at a screen: it must never start a browser.
TEST(UrlOpenerTest, AnApplicationLogsWhatItWouldOpenUntilTheWindowSetsTheDesktopOpener) {
    Application app;
    ScopedLogCapture log;
    auto* recorder = dynamic_cast<RecordingUrlOpener*>(&UrlOpener::Of(app));
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->Open("https://example.com"));
    EXPECT_EQ(recorder->opened(), std::vector<std::string>{"https://example.com"});
    EXPECT_TRUE(log.Contains("would open \"https://example.com\""));
    // Set replaces the recording opener, so the recorder pointer must not be used from here on.
    UrlOpener::Set(app, std::make_unique<DesktopUrlOpener>("true"));
    EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(&UrlOpener::Of(app)), nullptr);
}

}  // namespace

}  // namespace url_opener_test
