// `bistro shot` drawing on an X server (a virtual one, Xvfb) rather than SDL's offscreen
// driver: the picture it writes shows world 1 as the same game, replayed here, places it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/input/Screen.h"
#include "platform/render/PngFile.h"
#include "platform/render/World1ShotChecks.h"
#include "support/CommandRun.h"

namespace xvfb_shot_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::platform::rendertest;

namespace {

// Late enough that the autoplayer has walked the cook to the first pad, so that it is in view.
constexpr int kSeconds = 29;

using bistro::test::CommandRun;
using bistro::test::RunShell;

}  // namespace

TEST(XvfbShot, ShotOnAVirtualXServerShowsWorld1AsTheGameHasIt) {
    if (RunShell("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
    const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                      ("bistro-xvfb-" + std::to_string(::getpid()) + ".png");
    const CommandRun shot = RunShell(
        "SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 640x480x24' " + std::string(BISTRO_EXE) +
        " shot --world 1 --seed 1 --after " + std::to_string(kSeconds) + " --size " +
        std::to_string(kShotWidth) + "x" + std::to_string(kShotHeight) + " --out " + png.string());
    ASSERT_EQ(shot.exitCode, 0) << shot.out;
    EXPECT_NE(shot.out.find(", x11)"), std::string::npos) << "drawn through X: " << shot.out;
    auto image = ReadPng(png);
    std::filesystem::remove(png);
    ASSERT_TRUE(image.ok()) << image.error();
    ASSERT_EQ(image->width, kShotWidth);
    ASSERT_EQ(image->height, kShotHeight);

    // The same seed and frames give the same game: where the picture must show what.
    Application app(ShotConfig());
    ASSERT_TRUE(PlayWorld1(app, kSeconds * 60));
    Screen::Of(app).SetSize(kShotWidth, kShotHeight);
    const ShotPixels pixels{image->rgba};
    ExpectFloorAndCook(app, pixels);
    const std::vector<SceneObject*> pads = AvailablePads(app);
    ASSERT_FALSE(pads.empty()) << "world 1 starts with a pad to buy";
    int inView = 0;
    const int drawn = PadPartsDrawn(pads, pixels, *Camera::main(app), inView);
    ASSERT_GT(inView, 0) << "the cook is at the first pad";
    EXPECT_GT(drawn, 0) << inView << " pad parts in view, none drawn where it projects";
}

}  // namespace xvfb_shot_test
