/*
 * Drives the preferences command as a command line would, with strings in and an exit code plus
 * two text streams out. The fixture gives each test a temporary folder and wraps the call so that
 * input, output and errors are held in memory. Values travel from one call to the next through the
 * save in that folder, and a few tests open the store directly to check what was written. Exit
 * code 0 means done, 1 that the save or key could not be used, 2 that an argument was bad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/prefs/PrefsCommand.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace bistro::platform {
namespace prefs_command_test {
namespace {

using Type = PrefsCommandArgs::ValueType;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class PrefsCommandTest : public ::testing::Test {
protected:
    // Plain-text shortcut on the fixture's own folder; tests that need another folder, JSON or
    // input go through RunIn.
    Outcome Run(const std::string& action, const std::string& key = "",
                const std::string& value = "", Type type = Type::String) {
        return RunIn(dir.path(), action, key, value, type);
    }
    // Static and free of the fixture's folder, so tests can point it at one that doesn't exist.
    // The arguments are brace-initialised by position and must follow the field order of
    // PrefsCommandArgs.
    static Outcome RunIn(const std::filesystem::path& folder, const std::string& action,
                         const std::string& key = "", const std::string& value = "",
                         Type type = Type::String, bool json = false,
                         const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        int code = RunPrefsCommand({action, key, value, type, folder, json}, in, out, err);
        return {code, out.str(), err.str()};
    }
    // A value of "-" tells set to read the value from the input stream.
    Outcome SetFromInput(const std::string& key, const std::string& input,
                         Type type = Type::String) {
        return RunIn(dir.path(), "set", key, "-", type, false, input);
    }
    Outcome DumpJson() { return RunIn(dir.path(), "dump", "", "", Type::String, true); }
    static bool IsOneLine(const std::string& text) {
        // True only if the first newline is also the last character. The empty check is needed:
        // for empty text size() - 1 wraps to npos, which is also what find returns, and the
        // comparison would hold.
        return !text.empty() && text.find('\n') == text.size() - 1;
    }

    test::TempDir dir;
};

TEST_F(PrefsCommandTest, SetThenGetPrintsTheBareValue) {
    const struct {
        Type type;
        std::string value;
        std::string printed;
    } cases[] = {
        {Type::String, "hello world", "hello world"},
        {Type::String, "42", "42"},
        {Type::Int, "-17", "-17"},
        {Type::Int, "+5", "5"},
        {Type::Float, "0.25", "0.25"},
        {Type::Float, "1e-3", "0.001"},
    };
    // The same key is overwritten on each pass, also with another type. Numbers come back in the
    // stored form rather than as typed: "+5" prints as 5 and "1e-3" as 0.001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Outcome set = Run("set", "key", c.value, c.type);
        EXPECT_EQ(set.code, 0) << set.err;
        EXPECT_EQ(set.out, "");
        Outcome get = Run("get", "key");
        EXPECT_EQ(get.code, 0) << get.err;
        EXPECT_EQ(get.out, c.printed + "\n");
        EXPECT_EQ(get.err, "");
    }
    auto store = PrefsStore::Open(dir.path());
    ASSERT_TRUE(store.ok());
    // The last case was a float, so overwriting has replaced the type along with the value.
    EXPECT_EQ((*store)->Entry("key")->type, PrefType::Float);
}

TEST_F(PrefsCommandTest, DumpPrintsSortedTabSeparatedLinesWithControlsEscaped) {
    ASSERT_EQ(Run("set", "money", "1500", Type::Int).code, 0);
    ASSERT_EQ(Run("set", "volume", "0.5", Type::Float).code, 0);
    ASSERT_EQ(Run("set", "name", "Chef Tab\there", Type::String).code, 0);
    // Control characters sit in both key and value, since a raw newline or tab in either would
    // break the line format. The backslash is doubled in the output so that a literal one can't be
    // mistaken for an escape.
    ASSERT_EQ(Run("set", "two\nlines", "a\\b\r\n\x1b[31mred\x7f", Type::String).code, 0);
    Outcome dump = Run("dump");
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out,
              "money\tint\t1500\n"
              "name\tstring\tChef Tab\\there\n"
              "two\\nlines\tstring\ta\\\\b\\r\\n\\x1b[31mred\\x7f\n"
              "volume\tfloat\t0.5\n");
    EXPECT_EQ(dump.err, "");
}

TEST_F(PrefsCommandTest, JsonDumpParsesBackToEveryKeyTypeAndValue) {
    ASSERT_EQ(Run("set", "money", "-1500", Type::Int).code, 0);
    ASSERT_EQ(Run("set", "volume", "0.1", Type::Float).code, 0);
    ASSERT_EQ(Run("set", "tiny", "1e-30", Type::Float).code, 0);
    // JSON has no number for infinity, so the dump writes it as the string "inf" and keeps the
    // type as float.
    ASSERT_EQ(Run("set", "broken", "inf", Type::Float).code, 0);
    ASSERT_EQ(Run("set", "tab\tkey", "line\nand \"quotes\" \x1b", Type::String).code, 0);
    ASSERT_EQ(Run("set", "digits", "42", Type::String).code, 0);
    Outcome dump = DumpJson();
    ASSERT_EQ(dump.code, 0) << dump.err;
    const nlohmann::json j = nlohmann::json::parse(dump.out);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.size(), 6u);
    EXPECT_EQ(j["money"], (nlohmann::json{{"type", "int"}, {"value", -1500}}));
    EXPECT_EQ(j["volume"]["type"], "float");
    // Compared as float, so the printed digits must be enough to restore the exact stored value.
    EXPECT_EQ(j["volume"]["value"].get<float>(), 0.1f);
    EXPECT_EQ(j["tiny"]["value"].get<float>(), 1e-30f);
    EXPECT_EQ(j["broken"], (nlohmann::json{{"type", "float"}, {"value", "inf"}}));
    EXPECT_EQ(j["tab\tkey"],
              (nlohmann::json{{"type", "string"}, {"value", "line\nand \"quotes\" \x1b"}}));
    EXPECT_EQ(j["digits"], (nlohmann::json{{"type", "string"}, {"value", "42"}}));
    EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 1) << "one line";
    EXPECT_EQ(DumpJson().out, dump.out);

    EXPECT_EQ(RunIn(dir.path() / "none", "dump", "", "", Type::String, true).out, "{}\n");
}

TEST_F(PrefsCommandTest, SetWithADashReadsTheValueFromInput) {
    // Past what a command line takes, with every byte that a shell would mangle.
    std::string big(300 * 1024, 'x');
    // The length is given because the literal starts with a zero byte, where a plain C string
    // would end.
    big += std::string("\0\n\t end\n", 8);
    Outcome set = SetFromInput("big", big);
    ASSERT_EQ(set.code, 0) << set.err;
    {
        // The inner block closes the store before the next command opens the same save.
        auto store = PrefsStore::Open(dir.path());
        ASSERT_TRUE(store.ok()) << store.error();
        EXPECT_EQ((*store)->GetString("big"), big) << "byte for byte, the final newline too";
    }

    // A final newline is dropped for a number, though the string above keeps its own; piped
    // numbers usually end in one.
    EXPECT_EQ(SetFromInput("n", "12\n", Type::Int).code, 0);
    EXPECT_EQ(Run("get", "n").out, "12\n");
    // Far too many digits for an int. The error has to stay short, and the earlier 12 must
    // survive.
    Outcome bad = SetFromInput("n", std::string(100000, '9'), Type::Int);
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(IsOneLine(bad.err)) << "the value is not echoed whole";
    EXPECT_LT(bad.err.size(), 200u);
    EXPECT_EQ(Run("get", "n").out, "12\n");
}

TEST_F(PrefsCommandTest, BadNumberIsRefusedAndStoresNothing) {
    ASSERT_EQ(Run("set", "k", "7", Type::Int).code, 0);
    const struct {
        Type type;
        const char* value;
    } cases[] = {
        {Type::Int, "abc"},   {Type::Int, "12x"},         {Type::Int, ""},
        {Type::Int, "1.5"},   {Type::Int, "99999999999"}, {Type::Int, " 3"},
        {Type::Float, "abc"}, {Type::Float, "1e999"},     {Type::Float, "0x10"},
        {Type::Float, "1,5"},
    };
    // The cases cover trailing text, empty input, a leading space, a decimal comma, hex, and
    // values out of range for the type. After each one the 7 stored at the start must still be
    // there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Outcome set = Run("set", "k", c.value, c.type);
        EXPECT_EQ(set.code, 2);
        EXPECT_TRUE(IsOneLine(set.err)) << set.err;
        EXPECT_EQ(Run("get", "k").out, "7\n");
    }
    // Refused before the save is opened: no folder appears.
    const auto elsewhere = dir.path() / "never";
    EXPECT_EQ(RunIn(elsewhere, "set", "k", "x", Type::Int).code, 2);
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

TEST_F(PrefsCommandTest, GetOfAnAbsentKeyFails) {
    ASSERT_EQ(Run("set", "present", "1").code, 0);
    Outcome get = Run("get", "absent");
    // Code 1 rather than 2: the arguments were well formed, the key just isn't there.
    EXPECT_EQ(get.code, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_TRUE(IsOneLine(get.err)) << get.err;
    EXPECT_NE(get.err.find("absent"), std::string::npos);
}

TEST_F(PrefsCommandTest, ResetDeletesEveryKey) {
    ASSERT_EQ(Run("set", "a", "1").code, 0);
    ASSERT_EQ(Run("set", "b", "2", Type::Int).code, 0);
    Outcome reset = Run("reset");
    EXPECT_EQ(reset.code, 0) << reset.err;
    EXPECT_EQ(Run("dump").out, "");
    EXPECT_EQ(Run("get", "a").code, 1);
}

// Reading treats a missing save as an empty one: dump succeeds with no output, while get fails as
// for any absent key.
TEST_F(PrefsCommandTest, LookingAtAMissingSaveCreatesNothing) {
    const auto folder = dir.path() / "no-save-yet";
    Outcome dump = RunIn(folder, "dump");
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out, "");
    EXPECT_EQ(RunIn(folder, "get", "k").code, 1);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(PrefsCommandTest, DamagedSaveGivesTheOpenErrorForEveryAction) {
    const auto file = dir.path() / PrefsStore::kFileName;
    test::WriteBytes(file, std::string(4096, '\x5a'));
    for (const char* action : {"dump", "get", "set", "reset"}) {
        SCOPED_TRACE(action);
        // Every action gets a key and a value, so get and set can't fail for a lack of arguments
        // before they reach the save.
        Outcome r = Run(action, "k", "v");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(IsOneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    }
    // The damaged content is left byte for byte as it was, even by set and reset.
    EXPECT_EQ(test::ReadBytes(file), std::string(4096, '\x5a'));
}

TEST_F(PrefsCommandTest, UnknownActionIsABadArgument) {
    Outcome r = Run("drop");
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(IsOneLine(r.err)) << r.err;
}

}  // namespace
}  // namespace prefs_command_test
}  // namespace bistro::platform
