#pragma once
// `bistro sim`: the game headless, for balancing, tests and machines with no display.
#include <cstdint>
#include <filesystem>
#include <string>

namespace bistro::app {

struct SimArgs {
    int world = 0;  // 1-based; 0 keeps the saved world
    double seconds = 10.0;
    std::string speed = "1";
    std::uint64_t seed = 1;
    std::string report;                // "json" (to stdout) or "html" (to reportFile)
    std::filesystem::path reportFile;  // the balance page
    // The autoplayer plays (pointer events only) and the report gains its balancing figures.
    bool autoplay = false;
    bool trace = false;             // log each of the autoplayer's chores
    std::filesystem::path dataDir;  // empty: game::DefaultDataDir()
    bool timing = false;            // print the start's milestones to stderr (StartTiming.h)
};

// Exit code (GameSave.h): 0 done, 1 the save could not be opened or the world did not load,
// 2 bad arguments, 3 another game plays on the save, 4 the last save failed.
int RunSim(const SimArgs& args, const std::filesystem::path& saveDir);

}  // namespace bistro::app
