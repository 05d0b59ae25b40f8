// The balance page and the visits in the JSON report: a visit's waits longer than four
// minutes (the arrival's included) are marked and no other; the page stands alone (no
// script, no outside file); an unfinished visit's completedAt is null.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "autoplay/AutoPlayReport.h"
#include "autoplay/ReportPage.h"

namespace report_page_test {

using namespace bistro::autoplay;

namespace {

AutoPlayReport TwoVisits() {
    AutoPlayReport r;
    r.gameSeconds = 2000.0;
    WorldVisit first;
    first.world = 1;
    first.arrivedAt = 0.0;
    first.unlockablesTotal = 3;
    first.unlocks = {{"a", 30.0}, {"b", 200.0}, {"c<&>", 500.0}};  // waits 30, 170, 300
    first.completedAt = 500.0;
    first.upgrades = {{"w1_speed", 2, 120.0}};
    WorldVisit second;
    second.world = 2;
    second.arrivedAt = 505.0;
    second.unlockablesTotal = 25;
    second.unlocks = {{"d", 800.0}};  // the first unlock 295 s after the arrival
    r.worlds = {first, second};
    for (const WorldVisit& v : r.worlds)
        for (const UnlockRecord& u : v.unlocks) r.unlocks.push_back(u);
    r.cash = {{0.0, 1, 0}, {250.0, 1, 120}, {505.0, 2, 10}, {1500.0, 2, 900}};
    return r;
}

TEST(ReportPageTest, MarksTheLongWaitsOfEachVisitAndStandsAlone) {
    const std::string html = ReportPageHtml(TwoVisits());
    const std::regex gap(R"(class="gap".*?>(\d+:\d\d) wait<)");
    std::vector<std::string> waits;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), gap);
         it != std::sregex_iterator(); ++it)
        waits.push_back((*it)[1]);
    EXPECT_EQ(waits, (std::vector<std::string>{"5:00", "4:55"}));
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("@import"), std::string::npos);
    EXPECT_EQ(html.find("c<&>"), std::string::npos) << "ids are escaped";
    EXPECT_NE(html.find("c&lt;&amp;&gt;"), std::string::npos);
    // A cash curve per visit, in the visit's world colour.
    std::size_t lines = 0;
    for (std::size_t at = html.find("<polyline"); at != std::string::npos;
         at = html.find("<polyline", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
}

TEST(ReportPageTest, TheJsonListsEachVisitWithItsUnlocksAndUpgrades) {
    nlohmann::json j;
    TwoVisits().WriteTo(j);
    ASSERT_EQ(j["worlds"].size(), 2u);
    EXPECT_EQ(j["worlds"][0], nlohmann::json::parse(R"({"world":1,"arrivedAt":0.0,
        "completedAt":500.0,"unlockablesTotal":3,
        "unlocks":[{"id":"a","at":30.0},{"id":"b","at":200.0},{"id":"c<&>","at":500.0}],
        "upgrades":[{"key":"w1_speed","level":2,"at":120.0}]})"));
    EXPECT_TRUE(j["worlds"][1]["completedAt"].is_null());
    EXPECT_EQ(j["unlocks"].size(), 4u) << "the top level keeps every unlock of the run";
    EXPECT_FALSE(j.contains("cash")) << "the samples are for the page only";
}

}  // namespace

}  // namespace report_page_test
