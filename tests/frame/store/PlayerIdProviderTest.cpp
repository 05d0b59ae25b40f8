/*
 * Checks a short random player id that is drawn on first request, kept under "playerId" in the
 * application's prefs and reused after that. The provider is called statically and works on the
 * running application's prefs, so an Application has to exist before the first call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/store/PlayerIdProvider.h"
#include "platform/core/Application.h"

namespace player_id_provider_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

bool InAlphabet(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

TEST(PlayerIdProviderTest, AlphabetIsDigitsThenLowerThenUpperCase) {
    const auto& a = PlayerIdProvider::alphaNumeric;
    ASSERT_EQ(a.size(), 62u);
    std::string joined;
    for (std::string_view s : a) {
        EXPECT_EQ(s.size(), 1u);
        joined += s;
    }
    EXPECT_EQ(joined, "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(PlayerIdProviderTest, IdIsGeneratedOnceStoredAndThenKept) {
    Application app;
    EXPECT_FALSE(PlayerIdProvider::HasID());
    const std::string id = PlayerIdProvider::Id();
    ASSERT_EQ(id.size(), 5u);
    for (char c : id) EXPECT_TRUE(InAlphabet(c)) << id;
    EXPECT_EQ(app.prefs().GetString("playerId"), id);
    EXPECT_TRUE(PlayerIdProvider::HasID());
    EXPECT_EQ(PlayerIdProvider::Id(), id);

    PlayerIdProvider::GenerateID();
    // Two draws can match by chance: with even draws, five characters out of 62 give 62^5, about
    // 916 million ids.
    EXPECT_NE(PlayerIdProvider::Id(), id);
    EXPECT_EQ(app.prefs().GetString("playerId"), PlayerIdProvider::Id());
}

TEST(PlayerIdProviderTest, StoredIdIsUsedAndAnEmptyOneIsReplaced) {
    Application app;
    app.prefs().SetString("playerId", "Zz9a0");
    EXPECT_EQ(PlayerIdProvider::Id(), "Zz9a0");
    app.prefs().SetString("playerId", "");
    // HasID has to be asked before Id, because Id stores a new value in place of the empty one.
    EXPECT_FALSE(PlayerIdProvider::HasID());
    EXPECT_EQ(PlayerIdProvider::Id().size(), 5u);
}

TEST(PlayerIdProviderTest, DrawsReachEveryCharacterOfTheAlphabet) {
    Application app;
    std::set<char> seen;
    // 400 ids of five characters make 2000 draws, about 32 per character if they are even, so a
    // missing character points to a range error at one end.
    for (int i = 0; i < 400; ++i) {
        PlayerIdProvider::GenerateID();
        for (char c : app.prefs().GetString("playerId")) seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 62u);
    EXPECT_TRUE(seen.count('0') && seen.count('Z'));
}

}  // namespace

}  // namespace player_id_provider_test
