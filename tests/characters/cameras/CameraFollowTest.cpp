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

// Where the rays through the screen's corners and edge middles meet the floor.
std::vector<glm::vec3> FloorSeen(const Camera& camera) {
    std::vector<glm::vec3> hits;
    for (float x : {0.0f, 0.5f, 1.0f})
        for (float y : {0.0f, 1.0f}) {
            const Ray r = camera.ViewportPointToRay({x, y});
            hits.push_back(r.GetPoint(-r.origin.y / r.direction.y));
        }
    return hits;
}

TEST_F(CameraFollowTest, BoundsStopTheViewWhereItsFloorWouldLeaveTheRoom) {
    struct Case {
        const char* name;
        glm::vec2 boundsMin, boundsMax;
        glm::vec3 cookAt;
    };
    // A portrait view 45 degrees down from 14 m sees about 9 m across and 24 m deep.
    for (const Case& c : {Case{"cook in the middle", {-20, -20}, {20, 20}, {0, 0, 0}},
                          Case{"cook at the right wall", {-10, -20}, {10, 20}, {9, 0, 0}},
                          Case{"cook at the back wall", {-10, -20}, {10, 12}, {0, 0, 11}},
                          Case{"room narrower than the view", {-3, -20}, {3, 20}, {2.5f, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        // One application at a time: each case gets a cook and a rig of its own.
        Scene& s = scene;
        SceneObject* target = s.CreateObject("cook");
        target->transform().SetPosition(c.cookAt);
        SceneObject* r = s.CreateObject("rig");
        Camera* camera = r->AddComponent<Camera>();
        auto* f = r->AddComponentWith<CameraFollow>([&](CameraFollow& follow) {
            follow.cameras = {camera};
            follow.startZoomedOutAtStart = false;
            follow.defaultProperties.positionOffset = {0, 10, -10};
            follow.defaultProperties.rotation = {45, 0, 0};
            follow.defaultProperties.fov = 40.0f;
            follow.keepInBounds = true;
            follow.boundsMin = c.boundsMin;
            follow.boundsMax = c.boundsMax;
        });
        f->SetTarget(&target->transform());
        for (int i = 0; i < 200; ++i) app.Frame(kDt);
        camera->fieldOfView = 40.0f;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : FloorSeen(*camera)) {
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
        const glm::vec2 size = c.boundsMax - c.boundsMin;
        if (hi.x - lo.x <= size.x) {
            EXPECT_GE(lo.x, c.boundsMin.x - 0.05f);
            EXPECT_LE(hi.x, c.boundsMax.x + 0.05f);
        } else {
            EXPECT_NEAR((lo.x + hi.x) * 0.5f, (c.boundsMin.x + c.boundsMax.x) * 0.5f, 0.05f)
                << "a view wider than the room is centred on it";
        }
        EXPECT_GE(lo.y, c.boundsMin.y - 0.05f);
        EXPECT_LE(hi.y, c.boundsMax.y + 0.05f);
        if (std::string(c.name) == "cook in the middle")
            ExpectNear(r->transform().position(), c.cookAt + glm::vec3(0, 10, -10), 0.05f);
    }
}

}  // namespace

}  // namespace camera_follow_test
