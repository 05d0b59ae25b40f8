// The bistro executable: plays in a window where there is one, or runs the same game headless.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "EventsCommand.h"
#include "PlayCommand.h"
#include "ShotCommand.h"
#include "SimCommand.h"
#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsCommand.h"
#include "platform/prefs/SaveFolder.h"

using namespace bistro;
using namespace bistro::platform;
using bistro::app::RunSim;
using bistro::app::SimArgs;

// Every option is bound to a local variable first, then the command line is parsed once, the
// folders are settled, and the subcommand that was given picks the branch. Code that reads an
// option's variable must therefore come after the parse.
int main(int argc, char** argv) {
    CLI::App cli{"Bistro: a restaurant arcade and idle game"};
    // At most one subcommand; with none, control falls through every branch to the window at the
    // end, the same as `play`.
    cli.require_subcommand(0, 1);
    cli.footer(
        "Environment:\n"
        "  BISTRO_SAVE_DIR  save folder, when --save is not given\n"
        "  BISTRO_DATA_DIR  data folder, when --data is not given\n"
        "  BISTRO_ANALYTICS_URL  an http(s) address the analytics events are also sent to\n"
        "  BISTRO_ANALYTICS_RETRY_SECONDS  FIRST[,MOST] waits after a failed upload\n"
        "  BISTRO_CONNECTIVITY_URL  the page the network check probes (none by default)\n"
        "Exit codes: 0 done, 1 failed (damaged save, world not loaded, bad data), 2 bad\n"
        "arguments, 3 another game plays on the save, 4 the last save failed.");
    // Bound both here and on the subcommands that use a save, so `bistro --save DIR sim` and
    // `bistro sim --save DIR` fill the same variable. It stays empty when neither is given, which
    // lets SaveFolder::Resolve tell that case from a given path.
    std::optional<std::filesystem::path> saveOpt;
    cli.add_option("--save", saveOpt,
                   "save folder (default: $BISTRO_SAVE_DIR or the per-user data folder)");
    // One data folder for every command that loads data.
    std::filesystem::path dataDir;
    const std::string dataHelp = "data folder (default: $BISTRO_DATA_DIR, else the game's own)";
    cli.add_option("--data", dataDir, dataHelp);

    // Also takes the --world and --timing of `play`, so the headless fallback at the end runs with
    // what the player asked for.
    SimArgs sim;
    auto* simCmd = cli.add_subcommand("sim", "run the game headless");
    // The check refuses 0, which leaves 0 in SimArgs to mean that no world was given.
    simCmd->add_option("--world", sim.world, "world number to play (1 is the first restaurant)")
        ->check(CLI::PositiveNumber);
    simCmd->add_option("--seconds", sim.seconds, "simulated seconds to run")
        ->check(CLI::NonNegativeNumber);
    // Kept as text because "max" is allowed; RunSim parses it and reports a bad value.
    simCmd->add_option("--speed", sim.speed, "multiple of real time, or max");
    simCmd->add_option("--seed", sim.seed, "random seed");
    // The parser only checks that there are one or two words. Which words go together is checked
    // after the parse, in the sim branch.
    std::vector<std::string> reportArgs;
    simCmd
        ->add_option("--report", reportArgs,
                     "json: print a report at the end; html FILE: write the balance page")
        ->expected(1, 2);
    simCmd->add_option("--save", saveOpt, "save folder");
    simCmd->add_option("--data", dataDir, dataHelp);
    simCmd->add_flag("--autoplay", sim.autoplay,
                     "let the autoplayer play (through the joystick, as a person would)");
    simCmd->add_flag("--trace", sim.trace, "log each chore the autoplayer takes up");
    const std::string timingHelp =
        "print to stderr when the first world frame came, in ms since the start";
    simCmd->add_flag("--timing", sim.timing, timingHelp);

    auto* checkCmd = cli.add_subcommand("check", "validate every data file");
    checkCmd->add_option("--data", dataDir, dataHelp);

    PrefsCommandArgs prefs;
    bool asInt = false, asFloat = false;
    auto* prefsCmd = cli.add_subcommand("prefs", "inspect and edit the save");
    // Exactly one action is required, and the loop that sets prefs.action below relies on it.
    prefsCmd->require_subcommand(1);
    prefsCmd->add_option("--save", saveOpt, "save folder");
    auto* dumpCmd = prefsCmd->add_subcommand(
        "dump", "every key, type and value, tab separated, control characters escaped");
    dumpCmd->add_flag(
        "--json", prefs.json,
        "one JSON object: {\"KEY\": {\"type\": \"int|float|string\", \"value\": ...}}");
    auto* getCmd = prefsCmd->add_subcommand("get", "print one value");
    getCmd->add_option("KEY", prefs.key)->required();
    auto* setCmd =
        prefsCmd->add_subcommand("set", "store a value (a string unless --int or --float)");
    setCmd->add_option("KEY", prefs.key)->required();
    setCmd->add_option("VALUE", prefs.value, "the value, or - to read it from standard input")
        ->required();
    // The handle is kept so that --float can exclude it: giving both is a parse error, and asInt
    // and asFloat are never both true.
    auto* intFlag = setCmd->add_flag("--int", asInt, "store an int");
    setCmd->add_flag("--float", asFloat, "store a float")->excludes(intFlag);
    auto* resetCmd = prefsCmd->add_subcommand("reset", "delete every key");
    // `bistro prefs get KEY --save DIR`: options after the action belong to `prefs`.
    for (auto* sub : {dumpCmd, getCmd, setCmd, resetCmd}) sub->fallthrough();

    auto* playCmd = cli.add_subcommand("play", "play in a window");
    playCmd->add_option("--world", sim.world, "world number to play")->check(CLI::PositiveNumber);
    playCmd->add_option("--save", saveOpt, "save folder");
    playCmd->add_option("--data", dataDir, dataHelp);
    playCmd->add_flag("--timing", sim.timing, timingHelp);
    // Separate from sim.autoplay, since it concerns the window only: the headless fallback turns
    // its own autoplayer on whether or not this was given.
    bool playAutoplay = false;
    playCmd->add_flag("--autoplay", playAutoplay,
                      "let the autoplayer play in the window (a long session to watch or measure)");

    bistro::app::ShotArgs shot;
    auto* shotCmd = cli.add_subcommand("shot", "render a world to a PNG with no display");
    shotCmd->add_option("--world", shot.world, "world number to show")->check(CLI::PositiveNumber);
    shotCmd->add_option("--out", shot.out, "PNG file to write")->required();
    shotCmd->add_option("--size", shot.size, "picture size, WxH (default 540x960)");
    shotCmd->add_option("--after", shot.after, "game seconds to run before the picture")
        ->check(CLI::NonNegativeNumber);
    shotCmd->add_option("--seed", shot.seed, "random seed");
    shotCmd->add_option("--data", dataDir, dataHelp);
    // The flag is the opposite of ShotArgs::autoplay, which is on by default; it is inverted
    // before RunShot.
    bool shotIdle = false;
    shotCmd->add_flag("--idle", shotIdle,
                      "leave the cook standing instead of letting the autoplayer play");
    shotCmd->add_flag("--show-input", shot.showInput,
                      "draw the drag joystick of whoever steers the cook (hidden otherwise)");
    shotCmd->add_option("--screen", shot.screen,
                        "open a named screen (listed below) over the world");
    shotCmd
        ->add_option("--from-save", shot.fromSave,
                     "start from a copy of this save folder (read, never written)")
        ->check(CLI::ExistingDirectory);
    // Each subsystem adds its screens when its classes are registered.
    game::RegisterAllClasses();
    // --help is answered inside cli.parse, so the list has to be in the footer by then, and the
    // classes have to be registered before the list is built.
    shotCmd->footer("Screens for --screen:\n" + bistro::app::ShotScreenList());

    bistro::app::EventsArgs events;
    auto* eventsCmd = cli.add_subcommand(
        "events", "print the analytics events kept in the save folder, oldest first");
    eventsCmd->add_option("--save", saveOpt, "save folder");
    eventsCmd->add_option("--service", events.service,
                          "only this service (GameAnalytics, Kochava, AppMetrica, Firebase, "
                          "Crashlytics)");
    eventsCmd->add_option("--tail", events.tail, "only the last N events")
        ->check(CLI::NonNegativeNumber);
    eventsCmd->add_flag("--json", events.json, "print the log lines as they are stored");

    // Both help exceptions derive from ParseError, so they must be caught first, or --help would
    // be reported as an error. cli.exit prints the help and gives 0. Other parse errors return 2
    // instead of CLI11's own codes, to match the exit codes listed in the footer.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "bistro: " << e.what() << " (see bistro --help)\n";
        return 2;
    }

    const std::filesystem::path saveDir = SaveFolder::Resolve(saveOpt);
    // Filled in once here, so sim, shot, check and play all get the same folder, and the
    // empty-path default inside RunSim is not needed on this route.
    if (dataDir.empty()) dataDir = game::DefaultDataDir();
    sim.dataDir = dataDir;
    shot.dataDir = dataDir;

    // A subcommand converts to true when it was given on the command line.
    if (*checkCmd) {
        std::vector<std::string> warnings;
        const auto errors = game::CheckGameData(dataDir, &warnings);
        // Faults first: the first line is the one to mend.
        for (const auto& e : errors) std::cerr << e << "\n";
        for (const auto& w : warnings) std::cerr << "warning: " << w << "\n";
        // Warnings alone do not fail the check: they are printed, and the command still returns 0.
        if (!errors.empty()) {
            std::cerr << "bistro check: " << errors.size() << " error(s)\n";
            return 1;
        }
        std::cout << "bistro check: data is valid\n";
        return 0;
    }
    if (*prefsCmd) {
        // get_subcommands() gives the subcommands that were parsed, not all those declared, so
        // this runs once and takes the action's name, such as "get".
        for (auto* sub : prefsCmd->get_subcommands()) prefs.action = sub->get_name();
        prefs.type = asInt     ? PrefsCommandArgs::ValueType::Int
                     : asFloat ? PrefsCommandArgs::ValueType::Float
                               : PrefsCommandArgs::ValueType::String;
        prefs.saveFolder = saveDir;
        return RunPrefsCommand(prefs, std::cin, std::cout, std::cerr);
    }
    if (*simCmd) {
        if (!reportArgs.empty()) {
            // `--report json` and `--report html page.html` pass; `--report html` without a file
            // and `--report json x` end with 2 before the save is opened.
            const bool json = reportArgs.size() == 1 && reportArgs[0] == "json";
            const bool html = reportArgs.size() == 2 && reportArgs[0] == "html";
            if (!json && !html) {
                std::cerr << "bistro: --report takes \"json\" or \"html FILE\" (see bistro "
                             "sim --help)\n";
                return 2;
            }
            sim.report = reportArgs[0];
            if (html) sim.reportFile = reportArgs[1];
        }
        return RunSim(sim, saveDir);
    }
    if (*eventsCmd) return bistro::app::RunEvents(events, saveDir, std::cout, std::cerr);

    if (*shotCmd) {
        shot.autoplay = !shotIdle;
        return bistro::app::RunShot(shot);
    }

    // `bistro` and `bistro play`: the window, or the headless game where none can open.
    bistro::app::PlayArgs play;
    play.world = sim.world;
    play.dataDir = dataDir;
    play.timing = sim.timing;
    play.autoplay = playAutoplay;
    // The condition tests whether there is a code, not its value: a window session that ends with
    // 0 returns 0 here. Only an empty result, meaning no display, goes on to the headless game.
    if (auto code = bistro::app::RunPlay(play, saveDir)) return *code;
    std::cerr << "bistro: no display could be opened; the autoplayer plays the game headless "
                 "instead\n";
    // --seconds belongs to `sim`, so on this path the value is still the default 10 and becomes
    // 60, a longer run for someone who expected to play.
    if (sim.seconds == 10.0) sim.seconds = 60.0;
    // Its chores are the progress a watcher can follow.
    sim.autoplay = true;
    sim.trace = true;
    return RunSim(sim, saveDir);
}
