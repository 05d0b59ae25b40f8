/*
 * Checks PrefsStore against real files on disk. The usual path is to set values, Save, let the
 * store go out of scope and open the same folder again, so that what is compared came from the
 * file and not from memory. Where the store's own view is not enough, a RawDb connection reads or
 * alters rows in the same file while the store is open. Log captures count the warnings and errors
 * raised along the way. Order matters throughout: changes stay in memory until Save, and a capture
 * must exist before the call whose messages it counts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace bistro::platform {
namespace prefs_store_test {
namespace {

namespace fs = std::filesystem;
using test::RawDb;
using test::TempDir;

// GoogleTest builds a new fixture for each test, so each one starts with its own empty folder.
class PrefsStoreTest : public ::testing::Test {
protected:
    // Reports a failed open with EXPECT and returns null, because the ASSERT macros only work in
    // functions that return void. Calling it again in the same test opens the same file.
    std::unique_ptr<PrefsStore> OpenStore() {
        auto result = PrefsStore::Open(dir.path());
        EXPECT_TRUE(result.ok()) << result.error();
        return result.ok() ? std::move(result).value() : nullptr;
    }
    std::filesystem::path File() const { return dir.path() / PrefsStore::kFileName; }

    // Outlives the stores and raw connections, which are locals of the test bodies, so the folder
    // is removed only after they are closed.
    TempDir dir;
};

// Bytes that break naive quoting, escaping or line-based formats.
const std::vector<std::string> kAwkward = {
    "",
    "plain",
    "it's",
    "\"double\" and 'single'",
    "a;b; DROP TABLE prefs; --",
    "' OR '1'='1",
    "SELECT * FROM prefs WHERE key = ?1",
    "line1\nline2\r\nline3",
    "tab\tseparated\tvalue",
    "%s %d {} {0} $HOME \\n \\",
    "ünïcödé 日本語 🍔",
    "  leading and trailing spaces  ",
    std::string(100000, 'x'),
};

// Each text serves once as both key and value and once as a value under a plain key. The 13 texts
// thus make 26 entries, the count expected from the store and from the table itself.
TEST_F(PrefsStoreTest, AwkwardKeysAndValuesRoundTripExactly) {
    {
        auto store = OpenStore();
        for (size_t i = 0; i < kAwkward.size(); ++i) {
            store->SetString(kAwkward[i], kAwkward[i]);
            store->SetString("value" + std::to_string(i), kAwkward[i]);
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_EQ(store->Entries().size(), 2 * kAwkward.size());
    for (size_t i = 0; i < kAwkward.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(store->HasKey(kAwkward[i]));
        // The default is none of the texts, so a key that is lost or has changed type cannot pass
        // as a match.
        EXPECT_EQ(store->GetString(kAwkward[i], "missing"), kAwkward[i]);
        EXPECT_EQ(store->GetString("value" + std::to_string(i), "missing"), kAwkward[i]);
    }
    // The table survived the hostile texts.
    RawDb raw(File());
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(2 * kAwkward.size()));
}

TEST_F(PrefsStoreTest, NumbersRoundTripBitForBit) {
    using F = std::numeric_limits<float>;
    using I = std::numeric_limits<int>;
    // Values that a detour through short decimal text or a coarser type would spoil: 0.1 and 1/3
    // have no exact binary form, denorm_min is the smallest step above zero, and 16777215 (2^24 -
    // 1) is the largest odd integer a float holds.
    const std::vector<float> floats = {0.f,           -0.f,           0.1f,         1.f / 3.f,
                                       F::max(),      F::lowest(),    F::min(),     F::denorm_min(),
                                       F::infinity(), -F::infinity(), F::epsilon(), 16777215.f};
    // 1000000007 would show a detour through float, which has steps of 64 at that size and would
    // give 1000000000.
    const std::vector<int> ints = {0, 1, -1, I::max(), I::min(), 1000000007};
    {
        auto store = OpenStore();
        for (size_t i = 0; i < floats.size(); ++i)
            store->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < ints.size(); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
        // Kept out of the list because SQLite stores a NaN bound as a double as NULL. The value
        // must still come back as a NaN and its entry as a Float.
        store->SetFloat("nan", F::quiet_NaN());
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    for (size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE(floats[i]);
        // Bits are compared because == calls 0 and -0 equal. The default 42 is not among the
        // values, so a missing key fails as well.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), 42.f)),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store->GetInt("i" + std::to_string(i), 42), ints[i]);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.f)));
    EXPECT_EQ(store->Entry("nan")->type, PrefType::Float);
}

// The same checks run twice: on the live store while the retyped key is still unsaved, and on a
// store read back from the file.
TEST_F(PrefsStoreTest, KeyOfAnotherTypeReadsAsTheDefault) {
    auto check = [](const PrefsStore& s) {
        EXPECT_EQ(s.GetFloat("int", 7.5f), 7.5f);
        EXPECT_EQ(s.GetString("int", "d"), "d");
        EXPECT_EQ(s.GetInt("float", 9), 9);
        EXPECT_EQ(s.GetString("float", "d"), "d");
        EXPECT_EQ(s.GetInt("string", 9), 9);
        EXPECT_EQ(s.GetFloat("string", 7.5f), 7.5f);
        // A set of another type replaces the type as well.
        EXPECT_EQ(s.GetInt("retyped", 9), 9);
        EXPECT_EQ(s.GetString("retyped"), "now a string");
        EXPECT_EQ(s.GetInt("absent", 9), 9);
        EXPECT_EQ(s.GetString("absent"), "");
    };
    {
        auto store = OpenStore();
        store->SetInt("int", 3);
        store->SetFloat("float", 2.5f);
        // The text would parse as a number, yet GetInt must return its default 9 and not 12: the
        // getters do not convert.
        store->SetString("string", "12");
        store->SetInt("retyped", 1);
        // Saving here puts "retyped" in the file as an int first, so the second Save has to change
        // the type of an existing row.
        ASSERT_TRUE(store->Save());
        store->SetString("retyped", "now a string");
        check(*store);
        ASSERT_TRUE(store->Save());
    }
    // The temporary store lives until the end of the full expression, so the reference stays valid
    // for the whole of check.
    check(*OpenStore());
}

// A hand edit or a damaged save: "yes" where a pad's unlocked flag (an int) belongs.
TEST_F(PrefsStoreTest, WrongTypedValueWarnsOnceAndStaysUntilTheGameSetsOne) {
    {
        auto store = OpenStore();
        store->SetString("unlockableUnlocked_pad", "yes");
        store->SetInt("other", 1);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    {
        ScopedLogCapture log;
        EXPECT_EQ(store->GetInt("unlockableUnlocked_pad", 0), 0);
        EXPECT_EQ(store->GetInt("unlockableUnlocked_pad", 0), 0);
        EXPECT_EQ(store->GetFloat("unlockableUnlocked_pad", 2.f), 2.f);
        // Three reads through two getters give one warning: it is counted per key, not per read or
        // per type asked for.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'unlockableUnlocked_pad'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'yes'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "an int"));
    }
    // Saving other changes leaves it as it was found.
    store->SetInt("other", 2);
    ASSERT_TRUE(store->Save());
    RawDb raw(File());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "unlockableUnlocked_pad"), "yes");
    // The game's own value replaces it, and reads without a warning.
    store->SetInt("unlockableUnlocked_pad", 1);
    ASSERT_TRUE(store->Save());
    ScopedLogCapture log;
    EXPECT_EQ(store->GetInt("unlockableUnlocked_pad"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "unlockableUnlocked_pad"), "1");
}

TEST_F(PrefsStoreTest, SaveWritesOnlyTheKeysThatChanged) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    ASSERT_TRUE(store->Save());

    // Mark the rows behind the store's back: a row the store rewrites loses its mark.
    RawDb raw(File());
    raw.Exec("UPDATE prefs SET value = 999");
    // Compared with the 1 the store holds in memory, not with the 999 now in the file. Were the
    // row written anyway, the mark would be gone below.
    store->SetInt("a", 1);  // the value it already holds: not a change
    store->SetInt("b", 2);
    store->SetString("c", "new");
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "a"), "999");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "b"), "2");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "c"), "new");

    // Nothing pending: a Save touches no row.
    raw.Exec("UPDATE prefs SET value = 999");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", "b"), "999");

    // 0 and -0 are different values to the store.
    store->SetFloat("zero", 0.f);
    ASSERT_TRUE(store->Save());
    // A comparison with == would take this for the 0 just saved and lose the change.
    store->SetFloat("zero", -0.f);
    EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST_F(PrefsStoreTest, DeletedKeysStayDeletedAfterReopening) {
    {
        auto store = OpenStore();
        store->SetInt("gone", 1);
        store->SetInt("kept", 2);
        store->SetInt("back", 3);
        ASSERT_TRUE(store->Save());
        // Three kinds of delete in one batch: a saved key, a key set again before the Save, where
        // the later set must win, and a key that never existed, which must not make the Save fail.
        store->DeleteKey("gone");
        store->DeleteKey("back");
        store->SetInt("back", 4);
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("gone"));
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("kept"), 2);
    EXPECT_EQ(store->GetInt("back"), 4);
    EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheFileOnlyWhenSaved) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetString("b", "x");
        ASSERT_TRUE(store->Save());
        // Takes effect in memory at once. The scope then ends without a Save, and destroying the
        // store must not write the deletion.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        // Dropped unsaved: the file keeps both keys.
    }
    {
        auto store = OpenStore();
        ASSERT_EQ(store->Entries().size(), 2u);
        // Clearing and setting share one batch here, so the clearing must reach the file without
        // taking the later key with it.
        store->DeleteAll();
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(PrefsStoreTest, FailedSaveWritesNothingAndRetriesLater) {
    auto store = OpenStore();
    store->SetInt("old", 1);
    ASSERT_TRUE(store->Save());

    RawDb raw(File());
    // Refuses just the row with key 'poison', so the other changes of the batch could succeed
    // alone. That they are missing afterwards shows that the whole batch was rolled back.
    raw.Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
    store->SetInt("good", 2);
    store->SetInt("poison", 3);
    store->DeleteKey("old");
    {
        ScopedLogCapture log;
        EXPECT_FALSE(store->Save());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "disk on fire"));
    }
    // All or nothing: the good key is not there and the deleted one still is.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs WHERE key = ?1", "good"), "0");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs WHERE key = ?1", "old"), "1");
    // The failed batch stays pending in memory. The next Save writes it although no value is set
    // again.
    EXPECT_TRUE(store->HasUnsavedChanges());

    raw.Exec("DROP TRIGGER refuse");
    ASSERT_TRUE(store->Save());
    // Closes the first store, so the values below are read from the file.
    store.reset();
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("good"), 2);
    EXPECT_EQ(reopened->GetInt("poison"), 3);
    EXPECT_FALSE(reopened->HasKey("old"));
}

// Keys are set out of order and must come back in byte order, with "B" (66) before "a" (97).
// Floats appear in short form, 0.1f as "0.1" and not as 0.100000001.
TEST_F(PrefsStoreTest, EntriesAreSortedWithVerbatimText) {
    auto store = PrefsStore::InMemory();
    store->SetString("b", "two words\tand a tab");
    store->SetInt("a", -42);
    store->SetFloat("c", 0.1f);
    store->SetFloat("d", 1e30f);
    store->SetFloat("e", -std::numeric_limits<float>::infinity());
    store->SetInt("B", 7);
    auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 6u);
    const std::vector<std::tuple<std::string, PrefType, std::string>> expected = {
        {"B", PrefType::Int, "7"},
        {"a", PrefType::Int, "-42"},
        {"b", PrefType::String, "two words\tand a tab"},
        {"c", PrefType::Float, "0.1"},
        {"d", PrefType::Float, "1e+30"},
        {"e", PrefType::Float, "-inf"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, std::get<0>(expected[i]));
        EXPECT_EQ(entries[i].type, std::get<1>(expected[i]));
        EXPECT_EQ(entries[i].text, std::get<2>(expected[i]));
    }
    EXPECT_FALSE(store->Entry("zzz").has_value());
}

// With no file behind it, Save still reports success and clears the pending state, so callers need
// no special case.
TEST_F(PrefsStoreTest, InMemoryStoreKeepsValuesAndWritesNoFile) {
    auto store = PrefsStore::InMemory();
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_TRUE(store->FilePath().empty());
}

TEST_F(PrefsStoreTest, UnreadableRowsAreSkippedWithAWarning) {
    {
        auto store = OpenStore();
        store->SetInt("fine", 1);
        ASSERT_TRUE(store->Save());
    }
    {
        RawDb raw(File());
        // The columns are key, type and value, with type 0 for int, 1 for float and 2 for string.
        // Each row breaks one rule: 9 is no known type, two values do not match their type,
        // 8589934592 (2^33) exceeds a 32-bit int, and 1e300 exceeds the largest float, about
        // 3.4e38.
        raw.Exec(
            "INSERT INTO prefs VALUES ('unknown type', 9, 1), ('int as text', 0, 'x'),"
            "('int too wide', 0, 8589934592), ('float too wide', 1, 1e300),"
            "('string as int', 2, 5)");
    }
    // Must start before the store is opened, since the rows are read and the warnings raised
    // during Open. One warning per bad row makes five.
    ScopedLogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("fine"), 1);
}

TEST_F(PrefsStoreTest, OpenCreatesMissingFoldersAndStampsTheSchema) {
    const auto nested = dir.path() / "a" / "b";
    {
        auto result = PrefsStore::Open(nested);
        ASSERT_TRUE(result.ok()) << result.error();
        (*result)->SetInt("k", 1);
        ASSERT_TRUE((*result)->Save());
    }
    RawDb raw(nested / PrefsStore::kFileName);
    EXPECT_EQ(raw.Text("PRAGMA user_version"), "1");
    // WAL mode is recorded in the database file, so this separate connection sees what the store
    // chose.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

// A new save is made under another name and moved into place whole: a creation killed
// half-way leaves that file, never an empty prefs.db that the next start must refuse.
TEST_F(PrefsStoreTest, NewSaveReplacesTheLeftoversOfACreationCutShort) {
    fs::path leftover = File();
    // Appends to the file name itself, where / would add a path component.
    leftover += ".new";
    test::WriteBytes(leftover, "half");
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(fs::exists(leftover));
    // SQLite's smallest page is 512 bytes. The size is checked before any Save, so Open alone must
    // have put a real database in place.
    EXPECT_GE(fs::file_size(File()), 512u);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

}  // namespace
}  // namespace prefs_store_test
}  // namespace bistro::platform
