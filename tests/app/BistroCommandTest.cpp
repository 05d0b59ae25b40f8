// The executable as a player or a designer runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/prefs/SaveLock.h"
#include "support/CommandRun.h"

namespace bistro_command_test {

namespace fs = std::filesystem;

namespace {

using bistro::test::CommandRun;
using bistro::test::RunBistro;

// Runs the executable and judges it from outside, by exit code, printed text and the files left
// behind. Tests keep their files in a TempDir, which is emptied when made and removed at the end;
// runs that should see each other's state are given the same path as --save. The exit codes
// expected are 0 for success, 1 for data or a save that cannot be read, 2 for bad arguments, 3 for
// a save in use and 4 for a failed save. A TempDir has to be made inside a running test, because
// its name comes from the current one.
struct TempDir {
    fs::path path;
    // The process id keeps test processes that run side by side apart, and the test name keeps
    // tests apart. Two objects alive in one test need different tags, or they would share one path
    // and the second would wipe the first.
    explicit TempDir(const std::string& tag = "") {
        path = fs::temp_directory_path() /
               ("bistro-cmd-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + tag);
        // Clears what an earlier process with the same id may have left, so the directory starts
        // empty.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Reads in binary, so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(BistroCommand, SimBootsLoadsTheWorldAndSavesOnQuit) {
    TempDir save;
    CommandRun r =
        RunBistro("sim --seconds 10 --speed max --report json --save " + save.path.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("\"scene\":\"World1\""), std::string::npos) << r.out;
    // Reading a preference is not a session: the count is 1 here and 2 after the second sim,
    // although this command ran in between.
    CommandRun count = RunBistro("prefs get sessionCount --save " + save.path.string());
    EXPECT_EQ(count.out, "1\n");
    CommandRun again = RunBistro("sim --seconds 1 --speed max --save " + save.path.string());
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(RunBistro("prefs get sessionCount --save " + save.path.string()).out, "2\n");
    // Only the presence of the date is checked, through the exit code, since its value depends on
    // when the test runs.
    EXPECT_EQ(RunBistro("prefs get firstLaunchDate --save " + save.path.string()).exitCode, 0);
}

// --timing is how the start is measured (scripts/measure-start.py reads the line); without
// it nothing is printed.
TEST(BistroCommand, SimTimingTellsOnceWhenTheWorldFirstRan) {
    TempDir save;
    const std::string run = "sim --seconds 1 --speed max --save " + save.path.string();
    CommandRun timed = RunBistro(run + " --timing");
    ASSERT_EQ(timed.exitCode, 0) << timed.out;
    const std::size_t at = timed.out.find("first world frame after ");
    ASSERT_NE(at, std::string::npos) << timed.out;
    // Searching on from one past the first match shows that the line is printed once and not for
    // each frame.
    EXPECT_EQ(timed.out.find("first world frame", at + 1), std::string::npos) << timed.out;
    EXPECT_NE(timed.out.find(" ms (frame ", at), std::string::npos) << timed.out;
    // The same command on the same save without the flag, so the flag is the only difference in
    // the arguments.
    CommandRun plain = RunBistro(run);
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(plain.out.find("first world frame"), std::string::npos) << plain.out;
}

TEST(BistroCommand, DamagedSaveIsReportedAndLeftUntouched) {
    TempDir save;
    const fs::path db = save.path / "prefs.db";
    { std::ofstream(db, std::ios::binary) << "this is not a database, but it is somebody's save"; }
    // Taken before the run and compared afterwards, so a repair, a truncation or a fresh database
    // in place of the file would be noticed.
    const std::string before = ReadAll(db);
    CommandRun r = RunBistro("sim --seconds 1 --speed max --save " + save.path.string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(db.string()), std::string::npos) << r.out;
    EXPECT_EQ(ReadAll(db), before);
}

TEST(BistroCommand, CheckPassesOnTheGameDataAndFailsOnBrokenData) {
    CommandRun ok = RunBistro("check");
    EXPECT_EQ(ok.exitCode, 0) << ok.out;
    TempDir data;
    // The smallest data directory the test needs: a scene list that names Boot, and a Boot scene
    // whose one component has a fakeLoadEnd of 1.5, the value that check has to refuse.
    fs::create_directories(data.path / "scenes");
    fs::create_directories(data.path / "assets");
    std::ofstream(data.path / "scenes" / "scenes.json") << R"({"scenes": ["Boot"]})";
    std::ofstream(data.path / "scenes" / "Boot.json")
        << R"({"objects": [{"id": "l", "components": [{"class": "LoadingManager", "fakeLoadEnd": 1.5, "maxSpeed": 1}]}]})";
    CommandRun bad = RunBistro("check --data " + data.path.string());
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find("Boot.json"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("fakeLoadEnd"), std::string::npos) << bad.out;
}

// Each fault in a copy of the game's data: the file changed, the text replaced, and the
// field the one error line names.
TEST(BistroCommand, CheckNamesTheFileAndFieldOfABadValueInOneLine) {
    // An array nested 200 deep. The case that uses it expects the error to name a place inside the
    // nesting.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The numbers probe different limits. 1e400 is too large for a double; 50000000 fits an int
    // but not the range of the field; 4294967297 is 2^32 + 1, which would pass as 1 if it were cut
    // to 32 bits. The long text is 10 << 20 = 10485760 bytes.
    const struct {
        const char* file;
        std::string from;
        std::string to;
        std::string field;
    } cases[] = {
        {"scenes/World1.json", R"("mesh": "box")", R"("mesh": true)", "/mesh: expected an enum"},
        {"scenes/World1.json", R"("mesh": "box")", R"("mesh": 12345)", "/mesh: no value 12345"},
        {"scenes/World1.json", R"("position": [)", R"("position": [1e400, )",
         "/position/0: a number beyond the range of a double"},
        // A pool nothing else names, so that the fault is the only line.
        {"prefabs/CoinFlyer.json", R"("initialPoolSize": 6)", R"("initialPoolSize": 50000000)",
         "/components/0/initialPoolSize: expected a value from 0 to 1000, found 50000000"},
        {"prefabs/CoinFlyer.json", R"("initialPoolSize": 6)", R"("initialPoolSize": 4294967297)",
         "/components/0/initialPoolSize: expected a whole number from -2147483648 to 2147483647"},
        {"scenes/World1.json", R"("mesh": "box")", R"("mesh": )" + deep,
         "/mesh/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"},
        {"scenes/World1.json", R"("mesh": "box")",
         R"("mesh": ")" + std::string(10 << 20, 'x') + "\"",
         "/mesh: a text of 10485760 bytes, more than the 65536 allowed"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, removed at the end of the pass, so faults do not add up and
        // the game's own data stays as it is.
        TempDir copy;
        fs::copy(BISTRO_DATA_DIR, copy.path, fs::copy_options::recursive);
        const fs::path file = copy.path / c.file;
        std::string text = ReadAll(file);
        // Only the first match is replaced, which gives a single fault even where the text occurs
        // often. If the data no longer holds the text, the test stops here instead of checking an
        // unchanged copy.
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // The temporary stream is closed at the end of this statement, so the command below reads
        // the whole file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

        CommandRun r = RunBistro("check --data " + copy.path.string());
        EXPECT_EQ(r.exitCode, 1) << c.field;
        const std::string firstLine = r.out.substr(0, r.out.find('\n'));
        // The path is normalized and written with forward slashes to match the form that is
        // printed; the slash after the colon begins the path of the field.
        EXPECT_NE(firstLine.find(file.lexically_normal().generic_string() + ": /"),
                  std::string::npos)
            << r.out.substr(0, 2000);
        EXPECT_NE(firstLine.find(c.field), std::string::npos) << r.out.substr(0, 2000);
        // Keeps the message short even when the bad value is 10 MB long, so the value cannot have
        // been printed in full.
        EXPECT_LT(firstLine.size(), 1000u);
        // The newline in front means that the summary stands on a line of its own, after the
        // error.
        EXPECT_NE(r.out.find("\nbistro check: 1 error(s)\n"), std::string::npos)
            << r.out.substr(0, 2000);
    }
}

TEST(BistroCommand, SecondGameOnASaveIsRefusedAndPrefsOnlyReads) {
    TempDir save;
    const std::string dir = save.path.string();
    // Done before the lock is taken, so there is a value to read while the save is held.
    ASSERT_EQ(RunBistro("prefs set greeting hello --save " + dir).exitCode, 0);
    {
        // This test process plays the running game.
        bistro::platform::SaveLockResult game = bistro::platform::SaveLock::Acquire(save.path);
        // The lock is held until the end of this block; the commands after it show that the save
        // can be used again.
        ASSERT_TRUE(game.lock) << game.error;
        const std::string pid = std::to_string(::getpid());
        // Both ways of starting a game have to be refused, and the message has to name the holder,
        // which is this process.
        for (const char* command : {"sim --seconds 1 --speed max", "play"}) {
            CommandRun second = RunBistro(std::string(command) + " --save " + dir);
            EXPECT_EQ(second.exitCode, 3) << command << ": " << second.out;
            EXPECT_NE(second.out.find("in use by another game (process " + pid + ")"),
                      std::string::npos)
                << second.out;
        }
        EXPECT_EQ(RunBistro("prefs get greeting --save " + dir).out, "hello\n");
        EXPECT_EQ(RunBistro("prefs dump --save " + dir).exitCode, 0);
        CommandRun set = RunBistro("prefs set greeting bye --save " + dir);
        EXPECT_EQ(set.exitCode, 3) << set.out;
        EXPECT_EQ(RunBistro("prefs reset --save " + dir).exitCode, 3);
        // Read again after the refused set and reset: neither may have changed the value.
        EXPECT_EQ(RunBistro("prefs get greeting --save " + dir).out, "hello\n");
    }
    EXPECT_EQ(RunBistro("prefs set greeting bye --save " + dir).exitCode, 0);
    EXPECT_EQ(RunBistro("sim --seconds 1 --speed max --save " + dir).exitCode, 0);
}

TEST(BistroCommand, SimWhoseSavesFailExitsFour) {
    TempDir save;
    {
        // Opening the store creates the database with its prefs table, which the trigger below
        // needs. The block closes the store before the raw connection changes the file.
        auto store = bistro::platform::PrefsStore::Open(save.path);
        ASSERT_TRUE(store.ok()) << store.error();
    }
    // The save opens and reads, and refuses every write, as a full disk does.
    bistro::test::RawDb(save.path / "prefs.db")
        .Exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The failing writes do not stop the run from ending in an orderly way: it reports the failed
    // save, prints the message a player would see and exits with 4 instead of 0.
    CommandRun r = RunBistro("sim --seconds 12 --speed max --save " + save.path.string());
    EXPECT_EQ(r.exitCode, 4) << r.out;
    EXPECT_NE(r.out.find("the last save failed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::string("toast: ") + "Could not save the game"), std::string::npos)
        << r.out;
}

TEST(BistroCommand, SimWhoseWorldDoesNotLoadExitsOne) {
    TempDir save;
    // The tag keeps this directory apart from the save directory of the same test.
    TempDir data("-data");
    fs::copy(BISTRO_DATA_DIR, data.path, fs::copy_options::recursive);
    const fs::path world = data.path / "scenes" / "World1.json";
    // Cutting the file in half leaves JSON that breaks off before its closing brackets. Boot is
    // intact, so the failure comes when World1 is loaded.
    fs::resize_file(world, fs::file_size(world) / 2);
    CommandRun r = RunBistro("sim --seconds 30 --speed max --report json --save " +
                             save.path.string() + " --data " + data.path.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("World1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("failed to load"), std::string::npos) << r.out;
}

TEST(BistroCommand, BadArgumentsGiveOneLineAndExitTwo) {
    // A word where a speed is expected, a negative duration, an unknown command and an unknown
    // report format. Counting newlines checks that each gets exactly one line, without a page of
    // usage text.
    for (const char* args :
         {"sim --speed fast", "sim --seconds -3", "frobnicate", "sim --report xml"}) {
        CommandRun r = RunBistro(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

}  // namespace

}  // namespace bistro_command_test
