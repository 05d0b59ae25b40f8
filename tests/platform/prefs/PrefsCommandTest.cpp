#include <gtest/gtest.h>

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
    Outcome Run(const std::string& action, const std::string& key = "",
                const std::string& value = "", Type type = Type::String) {
        return RunIn(dir.path(), action, key, value, type);
    }
    static Outcome RunIn(const std::filesystem::path& folder, const std::string& action,
                         const std::string& key = "", const std::string& value = "",
                         Type type = Type::String) {
        std::ostringstream out, err;
        int code = RunPrefsCommand({action, key, value, type, folder}, out, err);
        return {code, out.str(), err.str()};
    }
    static bool IsOneLine(const std::string& text) {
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
    EXPECT_EQ((*store)->Entry("key")->type, PrefType::Float);
}

TEST_F(PrefsCommandTest, DumpPrintsSortedTabSeparatedLines) {
    ASSERT_EQ(Run("set", "money", "1500", Type::Int).code, 0);
    ASSERT_EQ(Run("set", "volume", "0.5", Type::Float).code, 0);
    ASSERT_EQ(Run("set", "name", "Chef Tab\there", Type::String).code, 0);
    Outcome dump = Run("dump");
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out,
              "money\tint\t1500\n"
              "name\tstring\tChef Tab\there\n"
              "volume\tfloat\t0.5\n");
    EXPECT_EQ(dump.err, "");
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
        Outcome r = Run(action, "k", "v");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(IsOneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    }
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
