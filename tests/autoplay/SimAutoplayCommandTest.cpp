// `bistro sim --autoplay` as the balancing runs use it: the report keeps the plain run's
// fields and adds the autoplayer's figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/CommandRun.h"

namespace sim_autoplay_command_test {

namespace fs = std::filesystem;

namespace {

using bistro::test::CommandRun;
using bistro::test::RunBistro;

// The report: the line of a run's output that holds a JSON object.
nlohmann::json ReportOf(const CommandRun& run) {
    // Finds the first output line that begins with a brace and parses it, so other lines printed
    // around the report do no harm. The report has to sit on one line, since what follows that
    // line is not read.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // The empty check comes first because front() on an empty string is undefined. Parsing
        // runs with exceptions off: a broken line gives a discarded value, which the callers'
        // is_object and contains checks reject.
        if (!line.empty() && line.front() == '{')
            return nlohmann::json::parse(line, nullptr, false);
    }
    // With no report line the result is a null value, so a caller fails on its own check and
    // prints the run's output.
    return nlohmann::json();
}

TEST(SimAutoplayCommand, TheReportAddsTheAutoplayersFiguresToThePlainOnes) {
    const fs::path save =
        fs::temp_directory_path() / ("bistro-autoplay-" + std::to_string(::getpid()));
    // The process id keeps test processes running at the same time apart; a folder left by an
    // earlier process with the same id is cleared here, so the run starts from a fresh save.
    fs::remove_all(save);
    fs::create_directories(save);
    const CommandRun played = RunBistro(
        "sim --world 1 --autoplay --seconds 20 --speed max --report json --save " + save.string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    const nlohmann::json r = ReportOf(played);
    ASSERT_TRUE(r.is_object()) << played.out;
    EXPECT_EQ(r.value("scene", ""), "World1");
    EXPECT_NEAR(r.value("gameSeconds", 0.0), 20.0, 0.1);
    EXPECT_GT(r.value("frames", 0), 0);
    for (const char* key : {"customersServed", "cashEarned", "cashSpent", "unlockablesUnlocked"}) {
        // Presence and type are asserted before the value is read: operator[] on a const object
        // must not be given a missing key, and get would convert a fraction silently.
        ASSERT_TRUE(r.contains(key) && r[key].is_number_integer()) << key;
        EXPECT_GE(r[key].get<long long>(), 0) << key;
    }
    EXPECT_EQ(r.value("unlockablesTotal", 0), 24) << "the world's pads, locked or not";
    ASSERT_TRUE(r.contains("unlocks") && r["unlocks"].is_array());
    EXPECT_EQ(r["unlocks"].size(), r["unlockablesUnlocked"].get<std::size_t>());
    EXPECT_LE(r["cashSpent"].get<long long>(), r["cashEarned"].get<long long>());
    // One visit so far: world 1 from the start, not finished, its unlocks those of the run.
    ASSERT_TRUE(r.contains("worlds") && r["worlds"].is_array() && r["worlds"].size() == 1u)
        << played.out;
    const nlohmann::json& visit = r["worlds"][0];
    EXPECT_EQ(visit.value("world", 0), 1);
    // A missing arrivedAt reads as -1, which passes this check and fails the next. Together they
    // accept 0 up to, but not including, 1 second.
    EXPECT_LT(visit.value("arrivedAt", -1.0), 1.0);
    EXPECT_GE(visit.value("arrivedAt", -1.0), 0.0);
    EXPECT_TRUE(visit.contains("completedAt") && visit["completedAt"].is_null());
    EXPECT_EQ(visit.value("unlockablesTotal", 0), 24);
    EXPECT_EQ(visit["unlocks"], r["unlocks"]);
    EXPECT_TRUE(visit.contains("upgrades") && visit["upgrades"].is_array());

    // Without the autoplayer the run reports what it always did, and nothing else.
    fs::remove_all(save);
    // The second run gets an empty folder again, or it would carry on from the first run's save.
    fs::create_directories(save);
    const CommandRun plain =
        RunBistro("sim --world 1 --seconds 2 --speed max --report json --save " + save.string());
    // Removed before the assertion, because a failing ASSERT leaves the test at once and would
    // skip the cleanup.
    fs::remove_all(save);
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const nlohmann::json p = ReportOf(plain);
    EXPECT_TRUE(p.contains("gameSeconds") && p.contains("frames") && p.contains("scene"))
        << plain.out;
    EXPECT_FALSE(p.contains("cashEarned")) << plain.out;
}

TEST(SimAutoplayCommand, TheBalancePageIsWrittenWholeOrTheRunFails) {
    const fs::path save =
        fs::temp_directory_path() / ("bistro-autoplay-page-" + std::to_string(::getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    // The page lies inside the save folder, so the last remove_all takes it away too.
    const fs::path page = save / "balance.html";
    const std::string run = "sim --autoplay --seconds 5 --speed max --save " + save.string();
    const CommandRun written = RunBistro(run + " --report html " + page.string());
    ASSERT_EQ(written.exitCode, 0) << written.out;
    std::ifstream in(page);
    // If the page could not be opened this string is empty, and both searches below fail.
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);

    // The parent folder does not exist, so the page cannot be created. Exit code 1 means the run
    // could not deliver its page; code 2, further down, means the arguments were refused.
    const CommandRun unwritable =
        RunBistro(run + " --report html " + (save / "no-such-folder" / "p.html").string());
    EXPECT_EQ(unwritable.exitCode, 1) << unwritable.out;
    EXPECT_NE(unwritable.out.find("could not write the report page"), std::string::npos);
    // In turn: html without its path, an unknown format, and a word too many after json.
    for (const char* bad : {"--report html", "--report yaml", "--report json extra"}) {
        const CommandRun refused = RunBistro(run + " " + bad);
        EXPECT_EQ(refused.exitCode, 2) << bad << ": " << refused.out;
    }
    fs::remove_all(save);
}

// The autoplayer taps the interface offers as they show and pays with the house network's
// rewarded ads, which end by themselves on the game clock; the same seed plays the same.
TEST(SimAutoplayCommand, OffersAreTakenThroughAdsAndTheSameSeedGivesTheSameReport) {
    std::string reports[2];
    for (std::string& report : reports) {
        // Both passes use the same path, as the process id does not change between them. Wiping it
        // each time matters: a save left by the first pass would change the second report.
        const fs::path save =
            fs::temp_directory_path() / ("bistro-offers-" + std::to_string(::getpid()));
        fs::remove_all(save);
        fs::create_directories(save);
        const CommandRun run = RunBistro(
            "sim --world 1 --autoplay --seconds 300 --speed max --seed 7 --report json --save " +
            save.string());
        fs::remove_all(save);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const nlohmann::json r = ReportOf(run);
        ASSERT_TRUE(r.contains("adsShown") && r["adsShown"].is_object()) << run.out;
        const nlohmann::json& shown = r["adsShown"];
        for (const char* format : {"rewarded", "interstitial", "banner"})
            ASSERT_TRUE(shown.contains(format) && shown[format].is_number_integer()) << format;
        EXPECT_GE(shown["rewarded"].get<int>(), 1) << "the speed boost shows after two minutes";
        // The default of -1 can never equal the count, which is at least 1 by the check above, so
        // a missing field fails as well.
        EXPECT_EQ(r.value("adsCompleted", -1), shown["rewarded"].get<int>())
            << "every ad watched to its end";
        EXPECT_EQ(r.value("ticketsUsed", -1), 0) << "a fresh save holds no ticket";
        report = r.dump();
    }
    // The whole reports are compared, so a single figure taken from the wall clock or from
    // unseeded randomness would break this.
    EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace

}  // namespace sim_autoplay_command_test
