/*
 * Checks that the input and camera classes can be built from data: their names resolve in the
 * global ClassRegistry, JSON fills their fields through ReadFields, and CheckRules refuses a bad
 * value. Registration comes first because the later lookups through Of are dereferenced unchecked.
 * One context collects errors through both reads and the rule check, so the final count covers
 * them all.
 */
#include <gtest/gtest.h>

#include "characters/InputCamerasClasses.h"
#include "characters/cameras/CameraFollow.h"
#include "characters/cameras/RealtimeShadowDisabler.h"
#include "characters/input/DragInput.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "support/NoRefsContext.h"

namespace input_cameras_classes_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::characters;

namespace {

TEST(InputCamerasClassesTest, DataNamesTheFieldsAndEnumsAndRulesRefuseCrashingValues) {
    RegisterInputCamerasClasses();
    RegisterInputCamerasClasses();  // twice is harmless
    for (const char* name :
         {"Camera", "MeshRenderer", "SkinnedMeshRenderer", "DragInput", "InputManager",
          "CameraFollow", "CameraFocusManager", "CameraManager", "CameraAngleSetter", "CameraFacer",
          "UpFacer", "ObjectFollower", "OnScreenFollower", "ObjectSpinner", "ObjectShaker",
          "ObjectCuller", "RealtimeShadowDisabler"}) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        // Asserted rather than expected, since the next line dereferences info.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->isComponent) << name;
    }
    for (const char* name : {"DragInputProvider", "InputProvider"}) {
        ASSERT_NE(ClassRegistry::Global().Find(name), nullptr) << name;
        EXPECT_TRUE(ClassRegistry::Global().Find(name)->isAsset) << name;
    }

    Application app;
    test::NoRefsContext ctx("World1.json");
    CameraFollow follow;
    const ClassInfo& followInfo = *ClassRegistry::Global().Of<CameraFollow>();
    // Enums arrive as their names, vectors as arrays of three numbers, and defaultProperties as a
    // nested object. The errors gathered in ctx are printed if the read fails.
    ASSERT_TRUE(followInfo.ReadFields(&follow, Json::parse(R"({
        "SmoothTime": 0.4, "startZoomedOutAtStart": false,
        "defaultProperties": {"positionSpace": "Self", "rotationSpace": "Camera",
                              "positionOffset": [0, 12, -9], "rotation": [50, 0, 0],
                              "orthographic": true, "orthographicSize": 7, "fov": 35}})"),
                                      ctx, ""))
        << ::testing::PrintToString(ctx.errors());
    EXPECT_FLOAT_EQ(follow.SmoothTime, 0.4f);
    EXPECT_FALSE(follow.startZoomedOutAtStart);
    EXPECT_EQ(follow.defaultProperties.positionSpace, CameraFollow::SpaceEnum::Self);
    EXPECT_EQ(follow.defaultProperties.rotationSpace, CameraFollow::SpaceEnum::Camera);
    EXPECT_EQ(follow.defaultProperties.positionOffset, glm::vec3(0, 12, -9));
    EXPECT_TRUE(follow.defaultProperties.orthographic);
    EXPECT_FLOAT_EQ(follow.defaultProperties.fov, 35.0f);

    RealtimeShadowDisabler shadows;
    // Here one filter is given by enum name and the other as a plain number.
    ASSERT_TRUE(ClassRegistry::Global().Of<RealtimeShadowDisabler>()->ReadFields(
        &shadows, Json::parse(R"({"hierarchyFilter": "allChildren", "typeFilter": 6})"), ctx, ""));
    EXPECT_EQ(shadows.hierarchyFilter, RealtimeShadowDisabler::HierarchyFilterEnum::allChildren);
    EXPECT_EQ(shadows.typeFilter, 6);

    DragInput drag;
    // Zero is set directly on the object, since CheckRules inspects the finished object and needs
    // no JSON.
    drag.radiusMultiplier = 0.0f;
    EXPECT_FALSE(ClassRegistry::Global().Of<DragInput>()->CheckRules(&drag, ctx, "/objects/0"));
    // Exactly one error also shows that the two reads above recorded none, and it guards the index
    // on the next line.
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_NE(ctx.errors()[0].find("radiusMultiplier"), std::string::npos) << ctx.errors()[0];
}

}  // namespace

}  // namespace input_cameras_classes_test
