/*
 * Checks the link between station classes and the data that configures them: registration by name,
 * reading of tuning fields, and the rules that judge a configured station. Both tests register the
 * classes first, because every later step goes through the global ClassRegistry. The reading test
 * parses small JSON objects into stations built on the stack. The rules test starts from unset
 * stations, collects the messages CheckRules leaves in a context, then fills in the same oven
 * until no message remains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/stations/ChefManagerImpl_Oven.h"
#include "kitchen/stations/ChefManagerImpl_SandwichMaker.h"
#include "kitchen/stations/ChefManagerImpl_StirFy.h"
#include "kitchen/stations/ChefManagerImpl_Stove.h"
#include "kitchen/stations/StationClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "support/NoRefsContext.h"

namespace station_classes_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::kitchen;

namespace {

TEST(StationClassesTest, DataNamesEveryKindAndReadsItsTuning) {
    RegisterStationClasses();
    RegisterStationClasses();  // twice is harmless
    for (const char* name :
         {"ChefManagerImpl_Blender", "ChefManagerImpl_ChoppingBoard", "ChefManagerImpl_DoughRoller",
          "ChefManagerImpl_DoughThrower", "ChefManagerImpl_Frier", "ChefManagerImpl_Mixer",
          "ChefManagerImpl_Oven", "ChefManagerImpl_PizzaMaker", "ChefManagerImpl_Pot",
          "ChefManagerImpl_Roll", "ChefManagerImpl_SandwichMaker", "ChefManagerImpl_StirFy",
          "ChefManagerImpl_Stove", "ChefManagerImpl_Torcher"}) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->isComponent) << name;
    }
    Application app;
    test::NoRefsContext ctx("World1.json");
    ChefManagerImpl_Oven oven;
    // ReadFields gets an object with a single key, so the holders stay unset here and still cause
    // no error. Missing holders are reported by CheckRules, which the next test covers.
    ASSERT_TRUE(ClassRegistry::Global().Of<ChefManagerImpl_Oven>()->ReadFields(
        &oven, Json::parse(R"({"transferToOvenPoint": 0.4})"), ctx, ""))
        << ::testing::PrintToString(ctx.errors());
    EXPECT_FLOAT_EQ(oven.transferToOvenPoint, 0.4f);
    ChefManagerImpl_SandwichMaker press;
    ASSERT_TRUE(ClassRegistry::Global().Of<ChefManagerImpl_SandwichMaker>()->ReadFields(
        &press, Json::parse(R"({"sandwichMakerOpenPoint": 0.75})"), ctx, ""));
    EXPECT_FLOAT_EQ(press.sandwichMakerOpenPoint, 0.75f);
}

// A station without its holders, or with a hand-over point outside its action, is refused by
// `bistro check` instead of cooking nothing at run time.
TEST(StationClassesTest, RulesRefuseMissingHoldersAndPointsOutsideTheAction) {
    RegisterStationClasses();
    Application app;
    // The parameter is generic so that T is the concrete station class, which selects the
    // ClassInfo whose rules run. Each call makes a new context, so messages from one check cannot
    // leak into the next.
    auto failures = [](auto& kind) {
        using T = std::remove_reference_t<decltype(kind)>;
        test::NoRefsContext ctx("World1.json");
        ClassRegistry::Global().Of<T>()->CheckRules(&kind, ctx, "/objects/0");
        return ctx.errors();
    };
    // Looks for the field name anywhere in a message, so the wording of the rules may change as
    // long as the field is still named.
    auto names = [](const std::vector<std::string>& errors, const char* field) {
        for (const std::string& e : errors)
            if (e.find(field) != std::string::npos) return true;
        return false;
    };

    ChefManagerImpl_Stove stove;
    EXPECT_TRUE(names(failures(stove), "panItemHolder"));
    ChefManagerImpl_StirFy stirFy;
    EXPECT_TRUE(names(failures(stirFy), "itemHolders"));
    ChefManagerImpl_Oven oven;
    oven.transferToOvenPoint = 1.5f;
    const std::vector<std::string> ovenErrors = failures(oven);
    // Two unset holders and a point of 1.5 give three messages. The exact count shows that one
    // broken field neither hides another nor gets reported twice.
    EXPECT_EQ(ovenErrors.size(), 3u) << ::testing::PrintToString(ovenErrors);
    EXPECT_TRUE(names(ovenErrors, "ovenItemHolder"));
    EXPECT_TRUE(names(ovenErrors, "humanoidItemHolder"));
    EXPECT_TRUE(names(ovenErrors, "transferToOvenPoint"));

    // Sound values pass.
    Scene& scene = app.CreateScene("t");
    auto* rack = scene.CreateObject("Rack")->AddComponent<items::GenericItemHolder>();
    auto* hands = scene.CreateObject("Hands")->AddComponent<items::GenericItemHolder>();
    // The same oven is repaired field by field, so an empty result ties the three earlier messages
    // to these three values.
    oven.ovenItemHolder = rack;
    oven.humanoidItemHolder = hands;
    oven.transferToOvenPoint = 0.4f;
    EXPECT_TRUE(failures(oven).empty()) << ::testing::PrintToString(failures(oven));
    ChefManagerImpl_SandwichMaker press;
    press.sandwichMakerItemHolder = rack;
    // The oven's 1.5 tried a value above the range; this one tries a value below it, with the
    // holder set.
    press.sandwichMakerOpenPoint = -0.1f;
    EXPECT_TRUE(names(failures(press), "sandwichMakerOpenPoint"));
}

}  // namespace

}  // namespace station_classes_test
