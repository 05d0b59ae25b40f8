#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace bistro::platform {
namespace prefs_open_error_test {
namespace {

namespace fs = std::filesystem;
using test::RawDb;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Name and bytes of every file in a folder, to prove that nothing was touched.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // Folders get a marker in place of bytes, so an added or removed empty folder shows up
        // too.
        files[e.path().string()] = e.is_regular_file() ? ReadBytes(e.path()) : "<dir>";
    }
    return files;
}

// A real store holding enough keys to span many pages.
void WriteRealStore(const fs::path& folder) {
    // The store is local, so it is gone before the caller starts to damage the file.
    auto store = PrefsStore::Open(folder);
    ASSERT_TRUE(store.ok()) << store.error();
    // The values alone take 200000 bytes, so cutting the file in half loses many whole pages.
    for (int i = 0; i < 2000; ++i) {
        (*store)->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    ASSERT_TRUE((*store)->Save());
}

struct DamageCase {
    const char* name;
    // Prepares the save folder inside root; returns the path to hand to Open.
    std::function<fs::path(const fs::path& root)> prepare;
    // Part of the reason the error must give.
    const char* reason;
};

const std::vector<DamageCase> kCases = {
    {"garbage",
     [](const fs::path& root) {
         std::string bytes;
         // A fixed formula gives the same bytes on each run, starting 0, 138, 25.
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919) % 251);
         WriteBytes(root / PrefsStore::kFileName, bytes);
         return root;
     },
     "not a database"},
    {"truncated",
     [](const fs::path& root) {
         WriteRealStore(root);
         const auto file = root / PrefsStore::kFileName;
         // The start of the file survives, so it is still recognised as a database and fails as
         // malformed, unlike the garbage case.
         fs::resize_file(file, fs::file_size(file) / 2);
         return root;
     },
     "malformed"},
    // SQLite itself would take an empty file for a new database and write over it.
    {"empty file",
     [](const fs::path& root) {
         WriteBytes(root / PrefsStore::kFileName, "");
         return root;
     },
     "too short to be a save (0 bytes)"},
    {"one byte",
     [](const fs::path& root) {
         WriteBytes(root / PrefsStore::kFileName, "S");
         return root;
     },
     "too short to be a save (1 bytes)"},
    // Byte 18, the format's write version, set to one this SQLite does not know: the file
    // reads as sound and every write to it fails.
    {"unknown write version",
     [](const fs::path& root) {
         WriteRealStore(root);
         const auto file = root / PrefsStore::kFileName;
         std::string bytes = ReadBytes(file);
         bytes[18] = static_cast<char>(bytes[18] ^ 0xff);
         WriteBytes(file, bytes);
         return root;
     },
     "cannot be written"},
    {"newer schema",
     [](const fs::path& root) {
         WriteRealStore(root);
         RawDb(root / PrefsStore::kFileName).Exec("PRAGMA user_version = 2");
         return root;
     },
     "schema version 2"},
    {"file is a folder",
     [](const fs::path& root) {
         fs::create_directory(root / PrefsStore::kFileName);
         return root;
     },
     "not a regular file"},
    {"folder under a regular file",
     [](const fs::path& root) {
         WriteBytes(root / "plain-file", "x");
         // The path runs through a regular file, so the folder cannot be created and the reason is
         // the system's own message.
         return root / "plain-file" / "save";
     },
     "Not a directory"},
};

TEST(PrefsOpenErrorTest, DamagedSaveIsReportedInOneLineAndLeftUntouched) {
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path folder = c.prepare(dir.path());
        // Taken from the root and not from the folder to open, which does not exist in the last
        // case.
        const auto before = Snapshot(dir.path());

        auto result = PrefsStore::Open(folder);
        ASSERT_FALSE(result.ok());
        const std::string& error = result.error();
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        const auto after = Snapshot(dir.path());
        // This loop finds changed and new entries. One that went missing is not visited, so the
        // size comparison below has to catch it.
        for (const auto& [name, bytes] : after) {
            auto it = before.find(name);
            EXPECT_TRUE(it != before.end() && it->second == bytes) << "changed: " << name;
        }
        EXPECT_EQ(before.size(), after.size()) << "files appeared or went missing";
    }
}

}  // namespace
}  // namespace prefs_open_error_test
}  // namespace bistro::platform
