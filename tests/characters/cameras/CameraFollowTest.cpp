#include <gtest/gtest.h>

#include "characters/cameras/CameraFollow.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Camera.h"

namespace camera_follow_test {

using namespace bistro;
using namespace bistro::platform;
using characters::CameraFollow;
using FollowSpace = characters::CameraFollow::SpaceEnum;

namespace {

constexpr float kDt = 1.0f / 30.0f;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

float AngleBetween(glm::quat a, glm::quat b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct CameraFollowTest : ::testing::Test {
    int targetChanged = 0;
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* cook = scene.CreateObject("cook");
    SceneObject* rig = scene.CreateObject("rig");
    Camera* cam = rig->AddComponent<Camera>();
    EventConnection onTargetChanged;

    CameraFollow* MakeFollow(bool zoomedOut = true) {
        cook->transform().SetPosition({1, 0, 2});
        auto* f = rig->AddComponentWith<CameraFollow>([&](CameraFollow& c) {
            c.cameras = {cam};
            c.SmoothTime = 0.3f;
            c.startZoomedOutAtStart = zoomedOut;
            c.defaultProperties.positionOffset = {0, 10, -10};
            c.defaultProperties.rotation = {45, 0, 0};
            c.defaultProperties.fov = 40.0f;
        });
        onTargetChanged = f->TargetChanged.Connect([this] { ++targetChanged; });
        f->SetTarget(&cook->transform());
        return f;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) app.Frame(kDt);
    }
};

TEST_F(CameraFollowTest, StartsZoomedOutThenGlidesInToTheFraming) {
    CameraFollow* f = MakeFollow();
    EXPECT_EQ(targetChanged, 1) << "the write";
    app.Frame(kDt);
    EXPECT_EQ(targetChanged, 2) << "and once when first activated";
    EXPECT_FALSE(f->FirstFrame);
    ExpectNear(rig->transform().position(), {1, 20, -18});
    EXPECT_LT(AngleBetween(rig->transform().rotation(), Math::Euler({45, 0, 0})), 0.01f);

    const glm::vec3 goal(1, 10, -8);
    float lastDistance = glm::distance(rig->transform().position(), goal);
    for (int i = 0; i < 90; ++i) {
        app.Frame(kDt);
        const float d = glm::distance(rig->transform().position(), goal);
        EXPECT_LE(d, lastDistance) << "frame " << i;
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 0.01f);
    EXPECT_NEAR(cam->fieldOfView, 40.0f, 0.01f);
    EXPECT_FALSE(cam->orthographic);

    cook->transform().SetPosition({5, 0, 2});
    Run(3.0f);
    ExpectNear(rig->transform().position(), {5, 10, -8}, 0.01f);
    EXPECT_EQ(targetChanged, 2) << "moving the target is not a new target";
}

TEST_F(CameraFollowTest, WithoutZoomingOutTheFirstUpdateLeavesTheRig) {
    rig->transform().SetPosition({7, 7, 7});
    MakeFollow(false);
    app.Frame(kDt);
    ExpectNear(rig->transform().position(), {7, 7, 7});
    app.Frame(kDt);
    EXPECT_LT(rig->transform().position().x, 7.0f) << "then it glides";
}

TEST_F(CameraFollowTest, AltPropertiesReplaceTheFramingUntilUnset) {
    CameraFollow* f = MakeFollow();
    Run(3.0f);
    CameraFollow::Properties close;
    close.positionOffset = {0, 3, -3};
    close.rotation = {30, 0, 0};
    close.orthographic = true;
    close.orthographicSize = 2.0f;
    f->SetAltProperties(close);
    Run(3.0f);
    ExpectNear(rig->transform().position(), {1, 3, -1}, 0.01f);
    EXPECT_LT(AngleBetween(rig->transform().rotation(), Math::Euler({30, 0, 0})), 0.1f);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_NEAR(cam->orthographicSize, 2.0f, 0.01f);
    EXPECT_NEAR(cam->fieldOfView, 60.0f, 0.01f) << "the alternative framing's own fov";

    f->UnsetAltProperties();
    EXPECT_EQ(f->AltProperties(), nullptr);
    Run(3.0f);
    ExpectNear(rig->transform().position(), {1, 10, -8}, 0.01f);
    EXPECT_FALSE(cam->orthographic);
}

TEST_F(CameraFollowTest, SelfSpaceTakesTheTargetsAxesAndAngles) {
    CameraFollow* f = MakeFollow();
    cook->transform().SetEulerAngles({0, 90, 0});  // facing +x
    f->defaultProperties.positionSpace = FollowSpace::Self;
    f->defaultProperties.rotationSpace = FollowSpace::Self;
    f->defaultProperties.positionOffset = {0, 4, -6};
    f->defaultProperties.rotation = {20, 0, 0};
    Run(4.0f);
    ExpectNear(rig->transform().position(), {1 - 6, 4, 2}, 0.01f);
    EXPECT_LT(AngleBetween(rig->transform().rotation(), Math::Euler({20, 90, 0})), 0.1f);
}

TEST_F(CameraFollowTest, WithoutATargetItFramesTheOrigin) {
    CameraFollow* f = MakeFollow();
    f->SetTarget(nullptr);
    EXPECT_EQ(f->ReferencePosition(), glm::vec3(0));
    Run(4.0f);
    ExpectNear(rig->transform().position(), {0, 10, -10}, 0.01f);
}

}  // namespace

}  // namespace camera_follow_test
