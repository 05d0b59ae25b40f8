/*
 * Runs CheckData over a broken, a sound and a missing data folder and compares the list of error
 * lines it returns. The check works in an application of its own, so the tests also look at what
 * it leaves behind: no current application when there was none, and untouched assets and scenes
 * when one is running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/data/DataCheck.h"
#include "platform/data/DataTestTypes.h"

namespace data_check_test {

using namespace bistro::platform;
using namespace bistro::test;
using ::testing::HasSubstr;

namespace {

TEST(DataCheckTest, ReportsEveryFaultOfEveryFileOnce) {
    RegisterDataTestTypes();
    ASSERT_FALSE(Application::HasCurrent());  // the check makes its own
    const std::vector<std::string> errors = CheckData(FixtureData("broken"));
    // The match is one to one in any order, so a fault reported twice or an extra line fails the
    // test. In the syntax error the column counts from 1 and the byte offset from 0, hence 27 and
    // 26.
    EXPECT_THAT(
        errors,
        ::testing::UnorderedElementsAre(
            HasSubstr("broken/assets/Prices.json: /fields/price: price must not be negative"),
            HasSubstr("broken/assets/Syntax.json: line 1, column 27 (byte offset 26)"),
            HasSubstr("broken/assets/Ghost.json: /class: unknown asset class \"DtGhost\""),
            // Instantiated twice, reported once.
            HasSubstr(
                "broken/prefabs/Shelf.json: /components/0/capcity: unknown field \"capcity\""),
            HasSubstr("broken/scenes/scenes.json: /scenes/1: no scene file"),
            HasSubstr("broken/scenes/scenes.json: /scenes/2: scene \"Level\" is listed twice"),
            HasSubstr("broken/scenes/Level.json: /objects/0/components/0/duration: duration must "
                      "be above 0"),
            HasSubstr("broken/scenes/Level.json: /objects/1/id: duplicate id \"a\""),
            HasSubstr("broken/scenes/Level.json: /objects/2/overrides/nope: prefab \"Shelf\" has "
                      "no object"),
            HasSubstr("broken/scenes/Level.json: /objects/4/components/0/prefab: no prefab named "
                      "\"Nothing\"")));
    EXPECT_FALSE(Application::HasCurrent());
}

TEST(DataCheckTest, SoundDataPassesAndTheRunningApplicationIsLeftAlone) {
    RegisterDataTestTypes();
    Application app(DataConfig(FixtureData("kitchen")));
    EXPECT_THAT(CheckData(FixtureData("kitchen")), ::testing::IsEmpty());
    // Find does not load, so null shows that the check put no Tomato into this application.
    EXPECT_EQ(app.assets().Find("Tomato"), nullptr);
    EXPECT_EQ(app.activeScene(), nullptr);
}

TEST(DataCheckTest, AMissingFolderIsOneError) {
    EXPECT_THAT(CheckData(FixtureData("no-such-set")),
                ::testing::ElementsAre(HasSubstr("no such data folder")));
}

}  // namespace

}  // namespace data_check_test
