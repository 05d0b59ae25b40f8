// The ids that saves depend on, checked against data/saved-ids.json: the game's data has
// every listed id and lists every id it has, and a renamed id fails the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/SavedIdsCheck.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace saved_ids_test {

namespace fs = std::filesystem;
using bistro::game::CheckSavedIds;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
using bistro::test::WriteBytes;

namespace {

// Kept apart because severity is part of what is tested: a renamed id must land in errors, a
// missing list only in warnings.
struct Found {
    std::vector<std::string> errors, warnings;
};

// Registers the classes on every call, and tests call this more than once in a process, so
// registration has to tolerate repeats.
Found Check(const fs::path& dataDir) {
    bistro::game::RegisterAllClasses();
    Found f;
    CheckSavedIds(dataDir, f.errors, f.warnings);
    return f;
}

// Both texts must occur in the same line, in either order; one line holding a and another holding
// b gives false.
bool AnyHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

// A copy of the game's data with one text replaced in one file.
void CopyDataWith(const fs::path& to, const std::string& file, const std::string& from,
                  const std::string& replacement) {
    // The copy includes saved-ids.json, so the list keeps the old id while the data gets the new
    // one.
    fs::copy(BISTRO_DATA_DIR, to, fs::copy_options::recursive);
    std::string text = ReadBytes(to / file);
    const auto at = text.find(from);
    // Without this stop, replace at npos would throw std::out_of_range. Only the first match is
    // replaced.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), replacement);
    WriteBytes(to / file, text);
}

TEST(SavedIdsTest, GameDataHasEveryListedIdAndListsEveryIdItHas) {
    const Found f = Check(BISTRO_DATA_DIR);
    // The streamed part is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(f.errors.empty()) << f.errors.front();
    EXPECT_TRUE(f.warnings.empty()) << f.warnings.front();
    const auto ids = bistro::game::CollectSavedIds(BISTRO_DATA_DIR);
    // An empty list and an empty collection would agree with each other; these known ids show that
    // the collection really found something.
    EXPECT_TRUE(ids.at("resources").contains("cash"));
    EXPECT_TRUE(ids.at("items").contains("burger"));
    EXPECT_TRUE(ids.at("holders").contains("w1_cash"));
    EXPECT_TRUE(ids.at("holders").contains("w1_burgerTable"));
    EXPECT_TRUE(ids.at("unlockables").contains("w1_unlock_travel"));
}

TEST(SavedIdsTest, RenamedIdsAreErrorsNamingTheListAndTheId) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* kind;
        const char* id;
    };
    const Case cases[] = {
        {"assets/economy/Economy.json", "\"id\": \"cash\"", "\"id\": \"coins\"", "resources",
         "cash"},
        {"scenes/World1.json", "\"id\": \"w1_unlock_travel\"", "\"id\": \"w1_travel\"",
         "unlockables", "w1_unlock_travel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new folder for each case keeps the first rename out of the second, and fs::copy
        // without an overwrite option fails on files that already exist.
        TempDir dir;
        CopyDataWith(dir.path() / "data", c.file, c.from, c.to);
        const Found f = Check(dir.path() / "data");
        // The quotes make the match exact: "cash" in quotes is not found inside "w1_cash".
        EXPECT_TRUE(AnyHas(f.errors, "saved-ids.json", std::string("\"") + c.id + "\""))
            << (f.errors.empty() ? "no error" : f.errors.front());
        EXPECT_TRUE(AnyHas(f.errors, "/" + std::string(c.kind), c.id));
    }
}

TEST(SavedIdsTest, ListThatIsNotListsOfIdsIsAnError) {
    TempDir dir;
    fs::copy(BISTRO_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    // Three separate mistakes beside one well-formed list: an unknown kind, a number as an id, and
    // a string in place of a list. All three must be reported by one run, so the check may not
    // stop at the first.
    WriteBytes(dir.path() / "data" / "saved-ids.json",
               R"({"resources": ["cash"], "pets": [], "items": [7], "holders": "w1_cash"})");
    const Found f = Check(dir.path() / "data");
    EXPECT_TRUE(AnyHas(f.errors, "/pets", "not a kind"));
    EXPECT_TRUE(AnyHas(f.errors, "/items/0", "must be an id"));
    EXPECT_TRUE(AnyHas(f.errors, "/holders", "must be a list"));

    // With the list gone the malformed entries go too, leaving a warning and no errors. The game's
    // own data still needs the file, since the first test accepts no warnings.
    fs::remove(dir.path() / "data" / "saved-ids.json");
    const Found none = Check(dir.path() / "data");
    EXPECT_TRUE(none.errors.empty());
    EXPECT_TRUE(AnyHas(none.warnings, "saved-ids.json", "missing"));
}

}  // namespace

}  // namespace saved_ids_test
