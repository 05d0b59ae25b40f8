/*
 * Follows single keys through press, frame and release. Presses and releases show at once, without
 * waiting for a frame, and Frame then clears the down and up flags while the held state stays. The
 * last test compares the key codes with their names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Application.h"
#include "platform/input/Keyboard.h"

namespace keyboard_test {

using namespace bistro::platform;

namespace {

TEST(KeyboardTest, DownAndUpLastUntilTheEndOfTheFrameHeldLastUntilRelease) {
    Application app;
    Keyboard& k = Keyboard::Of(app);
    k.PressKey(KeyCode::Return);
    EXPECT_TRUE(k.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(k.GetKey(KeyCode::Return));
    app.Frame(0.02f);
    EXPECT_FALSE(k.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(k.GetKey(KeyCode::Return));

    k.PressKey(KeyCode::Return);  // already held: not a new down
    EXPECT_FALSE(k.GetKeyDown(KeyCode::Return));

    k.ReleaseKey(KeyCode::Return);
    EXPECT_TRUE(k.GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(k.GetKey(KeyCode::Return));
    app.Frame(0.02f);
    EXPECT_FALSE(k.GetKeyUp(KeyCode::Return));

    k.ReleaseKey(KeyCode::Return);  // not held: nothing
    EXPECT_FALSE(k.GetKeyUp(KeyCode::Return));
}

TEST(KeyboardTest, KeysAreIndependentAndInvalidCodesReadAsUp) {
    Application app;
    Keyboard& k = Keyboard::Of(app);
    k.PressKey(KeyCode::A);
    k.PressKey(KeyCode::Alpha9);
    k.PressKey(KeyCode::None);
    EXPECT_TRUE(k.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(k.GetKeyDown(KeyCode::Alpha9));
    EXPECT_FALSE(k.GetKeyDown(KeyCode::B));
    EXPECT_FALSE(k.GetKey(KeyCode::None));
    // Count and None are not real keys; asking for them has to give false, even after None was
    // pressed.
    EXPECT_FALSE(k.GetKey(KeyCode::Count));
    k.ReleaseAll();
    EXPECT_FALSE(k.GetKey(KeyCode::A));
    // ReleaseAll counts as a normal release: held keys report up until the frame ends.
    EXPECT_TRUE(k.GetKeyUp(KeyCode::Alpha9));
    EXPECT_EQ(&Keyboard::Of(app), &k);
}

TEST(KeyboardTest, EveryKeyCodeHasADistinctName) {
    std::set<std::string> names;
    for (const auto& [name, code] : EnumNames<KeyCode>::Values()) {
        EXPECT_STREQ(KeyCodeName(code), name);
        names.insert(name);
    }
    // The set merges equal names, so a duplicate and a missing entry both make the size fall
    // short.
    EXPECT_EQ(names.size(), Keyboard::kKeyCount - 1);  // all but None
}

}  // namespace

}  // namespace keyboard_test
