// `bistro sim --autoplay` as the balancing runs use it: the report keeps the plain run's
// fields and adds the autoplayer's figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{')
            return nlohmann::json::parse(line, nullptr, false);
    }
    return nlohmann::json();
}

TEST(SimAutoplayCommand, TheReportAddsTheAutoplayersFiguresToThePlainOnes) {
    const fs::path save =
        fs::temp_directory_path() / ("bistro-autoplay-" + std::to_string(::getpid()));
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
        ASSERT_TRUE(r.contains(key) && r[key].is_number_integer()) << key;
        EXPECT_GE(r[key].get<long long>(), 0) << key;
    }
    EXPECT_EQ(r.value("unlockablesTotal", 0), 24) << "the world's pads, locked or not";
    ASSERT_TRUE(r.contains("unlocks") && r["unlocks"].is_array());
    EXPECT_EQ(r["unlocks"].size(), r["unlockablesUnlocked"].get<std::size_t>());
    EXPECT_LE(r["cashSpent"].get<long long>(), r["cashEarned"].get<long long>());

    // Without the autoplayer the run reports what it always did, and nothing else.
    fs::remove_all(save);
    fs::create_directories(save);
    const CommandRun plain =
        RunBistro("sim --world 1 --seconds 2 --speed max --report json --save " + save.string());
    fs::remove_all(save);
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const nlohmann::json p = ReportOf(plain);
    EXPECT_TRUE(p.contains("gameSeconds") && p.contains("frames") && p.contains("scene"))
        << plain.out;
    EXPECT_FALSE(p.contains("cashEarned")) << plain.out;
}

// The autoplayer taps the interface offers as they show and pays with the house network's
// rewarded ads, which end by themselves on the game clock; the same seed plays the same.
TEST(SimAutoplayCommand, OffersAreTakenThroughAdsAndTheSameSeedGivesTheSameReport) {
    std::string reports[2];
    for (std::string& report : reports) {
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
        EXPECT_EQ(r.value("adsCompleted", -1), shown["rewarded"].get<int>())
            << "every ad watched to its end";
        EXPECT_EQ(r.value("ticketsUsed", -1), 0) << "a fresh save holds no ticket";
        report = r.dump();
    }
    EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace

}  // namespace sim_autoplay_command_test
