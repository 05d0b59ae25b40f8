/*
 * Checks how booleans are kept as ints in the prefs: writing gives 1 or 0, reading takes 1 alone
 * as true, and the caller's default applies when the key is missing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"

namespace player_prefs_x_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

TEST(PlayerPrefsXTest, OnlyAStoredOneIsTrueAndAMissingKeyReadsAsTheDefault) {
    struct Case {
        std::optional<int> stored;
        bool expectedNoDefault, expectedDefaultTrue;
    };
    const Case cases[] = {
        {std::nullopt, false, true}, {1, true, true},    {0, false, false},
        {2, false, false},           {-1, false, false},
    };
    Application app;
    for (const Case& c : cases) {
        // Removes the value left by the previous row, so that a row without a stored value really
        // reads a missing key.
        app.prefs().DeleteKey("flag");
        if (c.stored) app.prefs().SetInt("flag", *c.stored);
        EXPECT_EQ(PlayerPrefsX::GetBool("flag"), c.expectedNoDefault) << c.stored.value_or(-99);
        EXPECT_EQ(PlayerPrefsX::GetBool("flag", true), c.expectedDefaultTrue)
            << c.stored.value_or(-99);
    }
}

TEST(PlayerPrefsXTest, SetBoolStoresOneOrZero) {
    Application app;
    PlayerPrefsX::SetBool("on", true);
    PlayerPrefsX::SetBool("off", false);
    EXPECT_EQ(app.prefs().Entry("on")->type, PrefType::Int);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(app.prefs().GetInt("on", -1), 1);
    EXPECT_EQ(app.prefs().GetInt("off", -1), 0);
    // A stored 0 must win over a default of true.
    EXPECT_FALSE(PlayerPrefsX::GetBool("off", true));
}

}  // namespace

}  // namespace player_prefs_x_test
