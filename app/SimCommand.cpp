/*
 * Runs the game with no window for a set number of simulated seconds and turns the outcome into an
 * exit code. RunSim checks its arguments, opens the save, hands the save's store to an Application
 * and starts the game, then lets RunHeadless drive the frames. Load errors arrive through an event
 * into a local string that the per-frame callback polls, so a failed load stops the loop. The
 * scene name and the autoplayer's report are taken before Quit, and the failure checks come after
 * it.
 */
#include "SimCommand.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "GameSave.h"
#include "StartTiming.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/ReportPage.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/HeadlessLoop.h"
#include "platform/core/Log.h"

using namespace bistro::platform;

namespace bistro::app {

namespace {

// Zero stands for "max", so a typed 0 is refused, not read as unpaced. Trailing text fails too:
// "2x" stops at the x. Writing !(v > 0.0) also turns away NaN, which v <= 0.0 would let through.
std::optional<double> ParseSpeed(const std::string& s) {
    if (s == "max") return 0.0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || !(v > 0.0)) return std::nullopt;
    return v;
}

}  // namespace

int RunSim(const SimArgs& args, const std::filesystem::path& saveDir) {
    // Checked before the save is opened, so a mistyped speed never touches the save folder.
    auto speed = ParseSpeed(args.speed);
    if (!speed) {
        std::cerr << "bistro: --speed must be a positive number or \"max\", not \"" << args.speed
                  << "\"\n";
        return kExitBadArguments;
    }
    GameSave save;
    if (int code = OpenGameSave(saveDir, save, std::cerr); code != kExitDone) return code;
    AppConfig config;
    config.prefs = std::move(save.store);
    // Dates follow the simulated time, so an hour of simulation is an hour for timers too.
    config.clock = std::make_unique<ManualWallClock>(SystemWallClock().Now());
    config.seed = args.seed;
    config.dataDir = args.dataDir.empty() ? game::DefaultDataDir() : args.dataDir;
    config.saveDir = saveDir;
    config.drawsFrames = false;
    Application app(std::move(config));
    // The stored index counts from 0: world 1 is stored as 0. With world 0 nothing is written and
    // the saved index stands.
    if (args.world > 0) app.prefs().SetInt("CurrentWorldIndex", args.world - 1);
    // A headless run has no one to listen: sounds keep their timing but reach no device.
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    // A world that does not load leaves the game in its boot scene for good: that run is
    // a failure, and ends there.
    std::string loadError;
    // Connected before StartGame so that a failure raised during the start is caught as well.
    const EventConnection loadFailed =
        app.SceneLoadFailed.Connect([&](const std::string& e) { loadError = e; });
    if (Status st = game::StartGame(app); !st.ok()) {
        std::cerr << "bistro: " << st.error() << "\n";
        return kExitFailed;
    }
    autoplay::AutoPlayer* player = args.autoplay ? &autoplay::AutoPlayer::Install(app) : nullptr;
    if (player) player->Brain().logChores = args.trace;
    HeadlessOptions opt;
    opt.seconds = args.seconds;
    opt.speed = *speed;
    StartTiming timing(args.timing);
    opt.afterFrame = [&](Application& a) {
        timing.AfterFrame(a);
        return loadError.empty();
    };
    HeadlessResult r = RunHeadless(app, opt);
    const std::string scene = app.activeScene() ? app.activeScene()->name() : "";
    // Taken before quitting: the pads are counted over the loaded scenes.
    std::optional<autoplay::AutoPlayReport> played;
    if (player) played = player->Report();
    // Quit comes before lastSaveFailed is read below, so a save made while quitting counts.
    app.Quit();
    if (args.report == "json") {
        nlohmann::json j;
        j["gameSeconds"] = app.time().time;
        j["frames"] = r.frames;
        j["scene"] = scene;
        if (played) played->WriteTo(j);
        std::cout << j.dump() << "\n";
    } else if (args.report == "html") {
        std::ofstream page(args.reportFile, std::ios::binary | std::ios::trunc);
        page << autoplay::ReportPageHtml(played.value_or(autoplay::AutoPlayReport{}));
        // Closing flushes the buffer, so the test below also catches a write that fails only at
        // the end, as on a full disk.
        page.close();
        if (!page) {
            std::cerr << "bistro: could not write the report page " << args.reportFile << "\n";
            return kExitFailed;
        }
    } else {
        Log::Info("ran {} frames, {:.1f} s simulated in {:.2f} s, scene '{}'", r.frames,
                  r.simulatedSeconds, r.wallSeconds, scene);
        if (played)
            Log::Info(
                "autoplay: {} customers served, {} cash earned, {} spent, {} of {} pads unlocked",
                played->customersServed, played->cashEarned, played->cashSpent,
                played->unlockablesUnlocked, played->unlockablesTotal);
    }
    // A failed load outranks a failed save: with both, the exit code is kExitFailed.
    if (!loadError.empty()) {
        std::cerr << "bistro: " << loadError << "\n";
        return kExitFailed;
    }
    if (app.lastSaveFailed()) {
        std::cerr << "bistro: the last save failed; the progress since the last good save is "
                     "lost\n";
        return kExitSaveFailed;
    }
    return kExitDone;
}

}  // namespace bistro::app
