// A remote setting that nothing in the data reads is a check warning: the player speed is
// read by the cook's speed boost, and stops being read when that is taken out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/RemoteReadersCheck.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace remote_readers_test {

namespace fs = std::filesystem;
using bistro::test::ReadBytes;
using bistro::test::TempDir;
using bistro::test::WriteBytes;

namespace {

std::vector<std::string> Warnings(const fs::path& dataDir) {
    bistro::game::RegisterAllClasses();
    std::vector<std::string> warnings;
    bistro::game::CheckRemoteReaders(dataDir, warnings);
    return warnings;
}

bool Warns(const std::vector<std::string>& warnings, const std::string& key) {
    return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
        return w.find("\"" + key + "\"") != std::string::npos;
    });
}

TEST(RemoteReadersTest, PlayerSpeedIsReadUntilTheCookStopsReadingIt) {
    const auto shipped = Warnings(BISTRO_DATA_DIR);
    EXPECT_FALSE(Warns(shipped, "playerSpeed"));
    // Read by the offer column of the game canvas.
    EXPECT_FALSE(Warns(shipped, "rewarded"));

    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::copy(BISTRO_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path cook = data / "prefabs" / "Cook.json";
    std::string text = ReadBytes(cook);
    const std::string line = R"({"class": "PlayerSpeedBoost", "remote": "PlayerSpeedRemote"},)";
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, line.size());
    WriteBytes(cook, text);
    EXPECT_TRUE(Warns(Warnings(data), "playerSpeed"));
}

}  // namespace

}  // namespace remote_readers_test
