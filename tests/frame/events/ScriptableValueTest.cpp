/*
 * Tests values stored as assets: single values that announce their writes, lists that hand out a
 * random element, a web address that can be opened, and a value with one variant per platform. A
 * write stores first and notifies second, and does so even if nothing changed. Random draws return
 * an optional, so an empty list is a normal result and not an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/events/PlatformBasedValue.h"
#include "frame/events/ScriptableInt.h"
#include "frame/events/ScriptableString.h"
#include "frame/events/ScriptableURL.h"
#include "frame/events/ScriptableValueList.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/UrlOpener.h"

namespace scriptable_value_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

// Only declared, as the world data is where the lead's list of worlds is defined.
struct OnlyDeclared;

struct Seen {
    std::vector<int> values;
    std::vector<int> current;
    // Must point at the observed value before the first write, since On reads through it.
    ScriptableInt* source = nullptr;
    void On(int v) {
        values.push_back(v);
        // Reads the value back during the notification; it matches the argument just if the new
        // value was stored before the listeners were called.
        current.push_back(source->Value());
    }
};

struct ScriptableValueTest : ::testing::Test {
    Seen seen;
    Application app;
};

TEST_F(ScriptableValueTest, EveryWriteNotifiesAfterStoringEvenWhenUnchanged) {
    auto& v = app.assets().Create<ScriptableInt>("coins");
    seen.source = &v;
    v.ValueChanged.Add(&seen, &Seen::On);
    v.SetValue(3);
    v.SetValue(3);
    v.SetValue(4);
    EXPECT_EQ(seen.values, (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(seen.current, seen.values);
    const int asInt = v;
    EXPECT_EQ(asInt, 4);
}

TEST_F(ScriptableValueTest, GetRandomIsEmptyForNoElementsAndCoversEveryIndex) {
    ScriptableValueList<std::string> list;
    EXPECT_FALSE(list.GetRandom().has_value());

    list.value = {"only"};
    // With one element the index must be 0 on each draw, so repeated draws would expose a range
    // that reaches one too far.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list.GetRandom(), std::optional<std::string>("only"));

    list.value = {"a", "b", "c"};
    std::set<std::string> drawn;
    // With even odds, the chance that 200 draws miss one of three elements is about 3 * (2/3)^200,
    // far too small to make the test flaky.
    for (int i = 0; i < 200; ++i) drawn.insert(*list.GetRandom());
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(ScriptableValueTest, ListOfPointersToAnOnlyDeclaredClassTellsANullElementFromNone) {
    ScriptableValueList<OnlyDeclared*> list;
    EXPECT_FALSE(list.GetRandom().has_value());
    list.value = {nullptr};
    // The optional keeps two cases apart: no element to draw, and a drawn element that is itself
    // null.
    std::optional<OnlyDeclared*> drawn = list.GetRandom();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, nullptr);
}

TEST_F(ScriptableValueTest, UrlOpensThroughTheApplicationsOpenerAndOnlyForWebAddresses) {
    auto recorder = std::make_unique<RecordingUrlOpener>();
    // Keeps a plain pointer for the checks, because ownership moves to the application on the next
    // line.
    RecordingUrlOpener* opened = recorder.get();
    UrlOpener::Set(app, std::move(recorder));
    auto& url = app.assets().Create<ScriptableURL>("privacy");
    url.SetValue("https://example.com/privacy");
    url.Open();
    // Capturing starts after the accepted address was opened, so the single warning belongs to the
    // refused file address.
    ScopedLogCapture log;
    url.SetValue("file:///etc/passwd");
    url.Open();
    EXPECT_EQ(opened->opened(), (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(PlatformBasedValueTest, TheAndroidValueIsTheOneInEffect) {
    PlatformBasedString s;
    s.androidValue = "market://details";
    s.iosValue = "itms-apps://app";
    EXPECT_EQ(s.CurrentValue(), "market://details");
    // The conversion yields the same value as CurrentValue, so the object can stand where a plain
    // string is expected.
    const std::string& asString = s;
    EXPECT_EQ(asString, "market://details");
}

}  // namespace

}  // namespace scriptable_value_test
