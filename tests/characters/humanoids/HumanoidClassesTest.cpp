/*
 * Checks that the humanoid and player classes can be named, filled and validated from data. The
 * first test looks up classes and methods by name in the global registry and reads JSON into plain
 * objects. The second runs CheckRules over a table of objects with one bad value each, then over
 * sound ones, so that a rule refusing too much shows up as well. Both register the classes first,
 * because either test may run alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/HumanoidClasses.h"
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/Movement_Directional.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "support/NoRefsContext.h"

namespace humanoid_classes_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::characters;

namespace {

TEST(HumanoidClassesTest, DataNamesTheClassesAndItsFields) {
    RegisterHumanoidClasses();
    RegisterHumanoidClasses();  // twice is harmless
    for (const char* name : {"Humanoid",
                             "HumanoidTrigger",
                             "Movement_Directional",
                             "Movement_NavMesh",
                             "Movement_DirectionalNavMesh",
                             "MovementSpeedUpgradeManager",
                             "WorkerMovementSpeedUpgradeManager",
                             "HumanoidAnimator",
                             "HumanoidGraphic",
                             "IKPassRelay",
                             "HumanoidGraphicManager",
                             "HumanoidItemHolderAnimator",
                             "HumanoidItemHolderAnimatorReference",
                             "Humanoid_Player",
                             "PlayerItemHolder",
                             "PlayerItemHolderTrigger",
                             "PlayerTrigger",
                             "PlayerSpeedBoost",
                             "PlayerRollerSkateManager",
                             "HumanoidAnimatorPlayer",
                             "ItemHolderVibrationManager"}) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        // A missing name ends the test here, before info is dereferenced.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->isComponent) << name;
    }
    for (const char* name : {"HumanoidGraphicInfo", "ScriptableHumanoidGraphicInfoList"}) {
        ASSERT_NE(ClassRegistry::Global().Find(name), nullptr) << name;
        EXPECT_TRUE(ClassRegistry::Global().Find(name)->isAsset) << name;
    }
    // The wired methods that stations and offers call.
    EXPECT_NE(ClassRegistry::Global().Find("Humanoid_Player")->FindMethod("SetChefMode"), nullptr);
    // Find is dereferenced unchecked for both methods; that holds because the loop above has
    // already ended the test if either class is missing.
    EXPECT_NE(ClassRegistry::Global().Find("PlayerSpeedBoost")->FindMethod("SetIsEnabled"),
              nullptr);

    Application app;
    test::NoRefsContext ctx("World1.json");
    // A bare object without a scene is enough, since reading only fills its fields.
    Movement_NavMesh walker;
    ASSERT_TRUE(ClassRegistry::Global().Of<Movement_NavMesh>()->ReadFields(
        &walker, Json::parse(R"({"linearSpeed": 2.5, "angularSpeed": 540,
                        "avoidancePriorityRange": {"min": 20, "max": 30}})"),
        ctx, ""))
        << ::testing::PrintToString(ctx.errors());
    EXPECT_FLOAT_EQ(walker.linearSpeed, 2.5f);
    // The range is read from a nested object with its own min and max.
    EXPECT_EQ(walker.avoidancePriorityRange.min, 20);
    EXPECT_EQ(walker.avoidancePriorityRange.max, 30);

    HumanoidGraphicInfo info;
    // No template is given, yet the read succeeds: reading does not apply the rules, and the
    // second test shows CheckRules refusing an info without one.
    ASSERT_TRUE(ClassRegistry::Global().Of<HumanoidGraphicInfo>()->ReadFields(
        &info, Json::parse(R"({"key": "chef2", "myType": "ad", "requiredWatchCount": 5})"), ctx,
        ""));
    EXPECT_TRUE(info.IsAd());
    EXPECT_EQ(info.requiredWatchCount, 5);
}

// Values that would hang or crash at run time are refused by `bistro check`.
TEST(HumanoidClassesTest, RulesRefuseValuesThatWouldBreakAtRunTime) {
    RegisterHumanoidClasses();
    Application app;
    // The field name serves twice, as the trace label and as the text the error message must
    // contain.
    struct Case {
        const char* field;
        std::function<bool(test::NoRefsContext&)> check;  // true when the rules pass
    };
    // The registry entry is picked from the static type of the object passed in, so each case must
    // hand over its concrete class and not a base reference.
    auto rules = [](auto& object, test::NoRefsContext& ctx) {
        using T = std::remove_reference_t<decltype(object)>;
        return ClassRegistry::Global().Of<T>()->CheckRules(&object, ctx, "/objects/0");
    };
    const Case cases[] = {
        {"avoidancePriorityRange",
         [&](test::NoRefsContext& ctx) {
             Movement_NavMesh m;
             // Both numbers pass on their own terms only if ordered: here min is above max.
             m.avoidancePriorityRange = {30, 20};
             return rules(m, ctx);
         }},
        {"avoidancePriorityRange",
         [&](test::NoRefsContext& ctx) {
             Movement_DirectionalNavMesh m;
             // The order is right this time, so the refusal comes from the limits; 99 at both ends
             // passes further down.
             m.avoidancePriorityRange = {0, 100};
             return rules(m, ctx);
         }},
        {"stayOnGroundStep",
         [&](test::NoRefsContext& ctx) {
             Movement_Directional m;
             // The step is only checked when there is a ground mask. Without this line the object
             // would pass, as flat does below, and the case would fail.
             m.groundLayerMask = 1;
             m.stayOnGroundStep = 0;
             return rules(m, ctx);
         }},
        {"linearSpeed",
         [&](test::NoRefsContext& ctx) {
             Movement_NavMesh m;
             m.linearSpeed = -1;
             return rules(m, ctx);
         }},
        {"rollerSkateMultiplier",
         [&](test::NoRefsContext& ctx) {
             // Declared before the boost that points at it, so it is destroyed after it. With
             // remote set, the zero multiplier is the one value left to refuse.
             services::PlayerSpeedRemote remote;
             PlayerSpeedBoost b;
             b.remote = &remote;
             b.rollerSkateMultiplier = 0;
             return rules(b, ctx);
         }},
        {"template",
         [&](test::NoRefsContext& ctx) {
             // Left at its defaults, an info must yield a single error, the one about its
             // template.
             HumanoidGraphicInfo info;
             return rules(info, ctx);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh context for each case keeps the count at one and makes the first error belong to
        // this case.
        test::NoRefsContext ctx("World1.json");
        EXPECT_FALSE(c.check(ctx));
        // More than one error would mean the object breaks a second rule, so the case would no
        // longer isolate its field. The assertion also guards the index below.
        ASSERT_EQ(ctx.errors().size(), 1u) << ::testing::PrintToString(ctx.errors());
        EXPECT_NE(ctx.errors()[0].find(c.field), std::string::npos) << ctx.errors()[0];
    }
    // The same kinds with sound values pass.
    test::NoRefsContext ctx("World1.json");
    Movement_Directional flat;  // no ground mask: the step is never used
    flat.stayOnGroundStep = 0;
    EXPECT_TRUE(rules(flat, ctx));
    Movement_NavMesh fixedPriority;
    // Equal ends are allowed, which gives a fixed priority; only min above max is out of order.
    fixedPriority.avoidancePriorityRange = {99, 99};
    EXPECT_TRUE(rules(fixedPriority, ctx));
    // Both sound objects share this context, so one look covers them.
    EXPECT_TRUE(ctx.errors().empty());
}

}  // namespace

}  // namespace humanoid_classes_test
