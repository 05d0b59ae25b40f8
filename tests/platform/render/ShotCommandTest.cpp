// `bistro shot` as CI runs it: no display, a PNG of the asked size, bad sizes refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderTestScene.h"
#include "support/CommandRun.h"

namespace shot_command_test {

namespace {

using bistro::test::CommandRun;
using bistro::test::RunBistro;

// Reads four bytes, most significant first, as PNG stores its sizes: 0, 0, 1, 4 give 1 * 256 + 4 =
// 260. The first three are widened to unsigned before the shift, since a byte would otherwise
// become a signed int and 24 places could push a bit into its sign.
std::uint32_t BigEndian(const unsigned char* b) {
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
           static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

}  // namespace

TEST(ShotCommand, WritesAPngOfTheAskedSizeWithoutADisplay) {
    std::string why;
    // The window is only a probe for a GL context: as a temporary it closes again once the
    // condition is evaluated, before the command runs.
    if (!bistro::platform::rendertest::OpenTestWindow(16, 16, why))
        GTEST_SKIP() << "no GL context: " << why;
    // The process id keeps test processes running side by side from writing over each other's
    // picture.
    const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                      ("bistro-shot-" + std::to_string(::getpid()) + ".png");
    const CommandRun r =
        RunBistro("shot --world 1 --size 90x160 --after 0.5 --out " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream in(png, std::ios::binary);
    // Enough of the file to reach its size: 8 bytes of signature, 4 of chunk length and 4 of chunk
    // name put the width at byte 16 and the height at byte 20.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // Removed ahead of the checks on its content, so a failure there leaves no file behind.
    std::filesystem::remove(png);
    // A read that comes up short sets the stream's fail state, so this catches a missing file as
    // well as one under 24 bytes.
    ASSERT_TRUE(in) << "a PNG was written";
    // The signature's first byte is not a letter, so the comparison starts at the second.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    EXPECT_EQ(BigEndian(head + 16), 90u);
    EXPECT_EQ(BigEndian(head + 20), 160u);
}

TEST(ShotCommand, BadArgumentsGiveOneLineAndExitTwo) {
    // In turn: a size without a height, a width of zero, no output path, and a screen name that
    // does not exist. No GL context is probed for, so the refusal is expected on machines without
    // one too.
    for (const char* args :
         {"shot --out x.png --size 12", "shot --out x.png --size 0x100", "shot --size 90x160",
          "shot --out x.png --screen nothing-of-that-name"}) {
        const CommandRun r = RunBistro(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

// A picture of the boot scene is no picture of the game: the command fails instead.
TEST(ShotCommand, AWorldThatDoesNotLoadWritesNoPictureAndExitsOne) {
    std::string why;
    if (!bistro::platform::rendertest::OpenTestWindow(16, 16, why))
        GTEST_SKIP() << "no GL context: " << why;
    namespace fs = std::filesystem;
    // The data is copied so that the damage done below stays out of the directory the other tests
    // read.
    bistro::test::TempDir data;
    fs::copy(BISTRO_DATA_DIR, data.path(), fs::copy_options::recursive);
    const fs::path world = data.path() / "scenes" / "World1.json";
    // Half the file is still there to be found and opened, but its JSON breaks off in the middle.
    fs::resize_file(world, fs::file_size(world) / 2);
    const fs::path png = data.path() / "shot.png";
    const CommandRun r = RunBistro("shot --size 90x160 --after 2 --out " + png.string() +
                                   " --data " + data.path().string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // The message has to name the world, so an exit of 1 for some unrelated reason does not pass.
    EXPECT_NE(r.out.find("World1"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(png)) << r.out;
}

TEST(ShotCommand, HelpListsTheNamedScreensAndAnUnknownOneIsRefused) {
    const CommandRun help = RunBistro("shot --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("network-check"), std::string::npos) << help.out;
    const CommandRun bad = RunBistro("shot --out x.png --screen no-such-screen");
    EXPECT_EQ(bad.exitCode, 2) << bad.out;
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
}

TEST(ShotCommand, OpensANamedScreenOverACopyOfASaveThatStaysAsItWas) {
    std::string why;
    if (!bistro::platform::rendertest::OpenTestWindow(16, 16, why))
        GTEST_SKIP() << "no GL context: " << why;
    bistro::test::TempDir save;
    // Puts one value into the empty directory, so the comparison below has a real save to work on.
    ASSERT_EQ(RunBistro("prefs set sessionCount 4 --int --save " + save.path().string()).exitCode,
              0);
    // Joins the name and bytes of each entry, read afresh on every call, so a file added, removed,
    // renamed or altered changes the string.
    const auto listing = [&] {
        std::string out;
        for (const auto& e : std::filesystem::directory_iterator(save.path()))
            out += e.path().filename().string() + ":" + bistro::test::ReadBytes(e.path()) + "\n";
        return out;
    };
    // Taken after the save is seeded and before the shot, so only what the shot does can make a
    // difference.
    const std::string before = listing();
    const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                      ("bistro-shot-screen-" + std::to_string(::getpid()) + ".png");
    // The command fails when the screen does not open.
    const CommandRun r = RunBistro("shot --screen network-check --size 90x160 --after 2 --out " +
                                   png.string() + " --from-save " + save.path().string());
    std::filesystem::remove(png);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(listing(), before) << "the save was written";
}

TEST(ShotCommand, OpensThePromotionalScreensOverTheWorld) {
    std::string why;
    if (!bistro::platform::rendertest::OpenTestWindow(16, 16, why))
        GTEST_SKIP() << "no GL context: " << why;
    const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                      ("bistro-promo-" + std::to_string(::getpid()) + ".png");
    // Both rounds use the same path. The picture is removed once it is read, so the second screen
    // cannot pass on the first one's file.
    for (const char* screen : {"promo-banner", "promo-video"}) {
        const CommandRun r =
            RunBistro(std::string("shot --world 1 --idle --size 90x160 --after 1.5 ") +
                      "--screen " + screen + " --out " + png.string());
        ASSERT_EQ(r.exitCode, 0) << screen << ": " << r.out;
        auto picture = bistro::platform::ReadPng(png);
        std::filesystem::remove(png);
        ASSERT_TRUE(picture.ok()) << picture.error();
        // The sample game's green play bar (left of its play sign), 80% down the picture, where the
        // world shows its floor.
        const auto at = [&](int x, int y) {
            // Four bytes a pixel, row after row: (20, 135) in a picture 90 wide starts at byte
            // (135 * 90 + 20) * 4 = 48680.
            return picture->rgba.data() + (static_cast<std::size_t>(y) * picture->width + x) * 4;
        };
        const unsigned char* bar = at(20, 135);
        // The tolerance leaves room for blending and shading: red, at 0x2E or 46, may lie from 22
        // to 70.
        EXPECT_NEAR(bar[0], 0x2E, 24) << screen;
        EXPECT_NEAR(bar[1], 0x9E, 24) << screen;
        EXPECT_NEAR(bar[2], 0x5B, 24) << screen;
    }
}

// An ad loads in the game's own time, after the default --after: the shot waits for it.
TEST(ShotCommand, AnAdScreenThatLoadsLateIsWaitedFor) {
    std::string why;
    if (!bistro::platform::rendertest::OpenTestWindow(16, 16, why))
        GTEST_SKIP() << "no GL context: " << why;
    const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                      ("bistro-ad-shot-" + std::to_string(::getpid()) + ".png");
    // No --after is passed, unlike in the other runs that succeed, so the command's default delay
    // applies.
    const CommandRun r =
        RunBistro("shot --world 1 --size 90x160 --screen interstitial --out " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto picture = bistro::platform::ReadPng(png);
    std::filesystem::remove(png);
    ASSERT_TRUE(picture.ok()) << picture.error();
    // The house interstitial's orange fills the lower part of the picture.
    const unsigned char* px = picture->rgba.data() + (static_cast<std::size_t>(150) * 90 + 45) * 4;
    // The pixel is halfway across in row 150 of 160, with the asked width of 90 as the row length.
    // Each channel may be off by 24.
    EXPECT_NEAR(px[0], 250, 24);
    EXPECT_NEAR(px[1], 199, 24);
    EXPECT_NEAR(px[2], 115, 24);
}

}  // namespace shot_command_test
