#pragma once
// `bistro shot`: runs a world for some game seconds and writes one rendered frame to a PNG,
// with no display: SDL's offscreen (EGL) driver first, else whatever display SDL finds (Xvfb).
#include <cstdint>
#include <filesystem>
#include <string>

namespace bistro::app {

struct ShotArgs {
    int world = 0;  // 1-based; 0: the save's current world (the first of a new save)
    std::filesystem::path out;
    std::string size = "540x960";
    double after = 3.0;  // game seconds before the picture
    std::uint64_t seed = 1;
    bool autoplay = true;    // the autoplayer plays until the picture, as in `sim --autoplay`
    bool showInput = false;  // draw the joystick of the steering finger
    std::filesystem::path dataDir;  // empty: game::DefaultDataDir()
    // A screen of platform::ShotScreens to open once the world runs; empty: none.
    std::string screen;
    // A save to start from: copied first, so the shot reads it and never writes it.
    std::filesystem::path fromSave;
};

// The names and descriptions of the screens `--screen` takes, one a line, for --help.
std::string ShotScreenList();

// Exit code: 0 written, 1 no picture (no GL, the game did not start, cannot write), 2 bad
// arguments.
int RunShot(const ShotArgs& args);

// "WxH" with both sides in [16, 8192]; false otherwise.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace bistro::app
