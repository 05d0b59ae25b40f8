/*
 * Checks the order in which SaveFolder::Resolve picks the save folder: a non-empty option,
 * BISTRO_SAVE_DIR, an absolute XDG_DATA_HOME, HOME, and last a relative bistro-save. Each table
 * row supplies its variables as a map that Resolve reads through a callback, so a row states its
 * whole environment.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/prefs/SaveFolder.h"

namespace bistro::platform {
namespace save_folder_test {
namespace {

using Env = std::map<std::string, std::string>;

struct FolderCase {
    const char* name;
    std::optional<std::filesystem::path> cli;
    Env env;
    std::filesystem::path expected;
};

TEST(SaveFolderTest, ResolvesInPriorityOrder) {
    const Env all = {
        {"BISTRO_SAVE_DIR", "/env/save"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/cook"}};
    const std::vector<FolderCase> cases = {
        {"option wins", std::filesystem::path("cli/dir"), all, "cli/dir"},
        {"empty option is no option", std::filesystem::path(), all, "/env/save"},
        {"environment override", std::nullopt, all, "/env/save"},
        {"xdg data home",
         std::nullopt,
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/cook"}},
         "/xdg/bistro"},
        {"empty variables are unset",
         std::nullopt,
         {{"BISTRO_SAVE_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/cook"}},
         "/home/cook/.local/share/bistro"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/cook"}},
         "/home/cook/.local/share/bistro"},
        {"nothing set", std::nullopt, {}, "bistro-save"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing name gives nullopt, but a stored empty string is passed on as it is. Resolve
        // itself has to treat both as unset, which the "empty variables are unset" row relies on.
        auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(SaveFolder::Resolve(c.cli, lookup), c.expected);
    }
}

}  // namespace
}  // namespace save_folder_test
}  // namespace bistro::platform
