#pragma once
// `bistro` / `bistro play`: the game in a 540 x 960 resizable portrait window. The mouse's
// left button drags as a finger does, touches work where SDL reports them, WASD and the
// arrows steer, Escape pauses, losing focus pauses (the pause hooks save), closing quits.
// The linked GL programs are kept in the save folder's shader-cache/ between runs.
// With --autoplay the autoplayer plays, by pointer events as a finger would. Edges are
// multisampled on a graphics card and smoothed in a pass on a software renderer (GlWindow).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace bistro::app {

struct PlayArgs {
    int world = 0;  // 1-based; 0 keeps the saved world
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: game::DefaultDataDir()
    bool timing = false;            // print the start's milestones to stderr (StartTiming.h)
    bool autoplay = false;          // the autoplayer steers, with pointer events of its own
};

// The exit code, or nullopt when no window could be opened (nothing was started, so the
// caller may fall back to the headless run).
std::optional<int> RunPlay(const PlayArgs& args, const std::filesystem::path& saveDir);

}  // namespace bistro::app
