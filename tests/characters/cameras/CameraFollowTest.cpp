/*
 * Checks where a follow camera comes to rest and how much floor it shows. The early tests share
 * MakeFollow's framing, whose resting place is the target's position plus the offset, and mostly
 * run long enough for the glide to die out before comparing. The later ones set floor bounds, let
 * the camera settle and cast rays from the screen's edges down to y 0, so they judge the visible
 * area and not just the rig's position.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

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
    // A quaternion and its negative are the same rotation, hence the abs; the min keeps a dot
    // product rounded above 1 from turning acos into NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct CameraFollowTest : ::testing::Test {
    // Declared before the application so that it outlives it, because the listener writes to it
    // through this fixture.
    int targetChanged = 0;
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* cook = scene.CreateObject("cook");
    SceneObject* rig = scene.CreateObject("rig");
    Camera* cam = rig->AddComponent<Camera>();
    EventConnection onTargetChanged;

    // With the cook at (1, 0, 2) the framing's resting place is (1, 10, -8), which several tests
    // below expect.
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
        // Connected before SetTarget, so that the first write of the target is counted too.
        onTargetChanged = f->TargetChanged.Connect([this] { ++targetChanged; });
        f->SetTarget(&cook->transform());
        return f;
    }
    void Run(float seconds) {
        // Steps whole frames until the sum reaches the given time: 3 s is about 90 frames, or ten
        // smooth times, which leaves very little of the glide.
        for (float t = 0; t < seconds; t += kDt) app.Frame(kDt);
    }
};

TEST_F(CameraFollowTest, StartsZoomedOutThenGlidesInToTheFraming) {
    CameraFollow* f = MakeFollow();
    EXPECT_EQ(targetChanged, 1) << "the write";
    app.Frame(kDt);
    EXPECT_EQ(targetChanged, 2) << "and once when first activated";
    EXPECT_FALSE(f->FirstFrame);
    // The start is twice the offset away: (1, 0, 2) plus (0, 20, -20).
    ExpectNear(rig->transform().position(), {1, 20, -18});
    EXPECT_LT(AngleBetween(rig->transform().rotation(), Math::Euler({45, 0, 0})), 0.01f);

    const glm::vec3 goal(1, 10, -8);
    float lastDistance = glm::distance(rig->transform().position(), goal);
    for (int i = 0; i < 90; ++i) {
        app.Frame(kDt);
        const float d = glm::distance(rig->transform().position(), goal);
        // The distance may not grow on any frame, which rules out overshooting the goal and
        // swinging back.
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
    // Far from the resting place on all three axes, so a snap on the first update would show at
    // once.
    rig->transform().SetPosition({7, 7, 7});
    MakeFollow(false);
    app.Frame(kDt);
    ExpectNear(rig->transform().position(), {7, 7, 7});
    app.Frame(kDt);
    // The goal has x 1, so the first step of the glide must lower x from 7.
    EXPECT_LT(rig->transform().position().x, 7.0f) << "then it glides";
}

TEST_F(CameraFollowTest, AltPropertiesReplaceTheFramingUntilUnset) {
    CameraFollow* f = MakeFollow();
    Run(3.0f);
    // The field of view is left at its default, 60. The framing is replaced as a whole, so the 40
    // of defaultProperties must not carry over.
    CameraFollow::Properties close;
    close.positionOffset = {0, 3, -3};
    close.rotation = {30, 0, 0};
    close.orthographic = true;
    close.orthographicSize = 2.0f;
    f->SetAltProperties(close);
    Run(3.0f);
    // The cook's (1, 0, 2) plus the close offset (0, 3, -3).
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
    // A yaw of 90 degrees turns the cook's forward axis to +x, so 6 m behind it is -6 in x: (1, 0,
    // 2) plus (-6, 4, 0).
    ExpectNear(rig->transform().position(), {1 - 6, 4, 2}, 0.01f);
    EXPECT_LT(AngleBetween(rig->transform().rotation(), Math::Euler({20, 90, 0})), 0.1f);
}

TEST_F(CameraFollowTest, WithoutATargetItFramesTheOrigin) {
    CameraFollow* f = MakeFollow();
    // Clears a target that was already set, so the cook's last position must not linger as the
    // reference.
    f->SetTarget(nullptr);
    EXPECT_EQ(f->ReferencePosition(), glm::vec3(0));
    Run(4.0f);
    // The reference is the origin, so the rig comes to rest at the bare offset.
    ExpectNear(rig->transform().position(), {0, 10, -10}, 0.01f);
}

// Where the rays through the screen's corners and edge middles meet the floor.
std::vector<glm::vec3> FloorSeen(const Camera& camera) {
    std::vector<glm::vec3> hits;
    for (float x : {0.0f, 0.5f, 1.0f})
        for (float y : {0.0f, 1.0f}) {
            const Ray r = camera.ViewportPointToRay({x, y});
            // Solves origin.y + t * direction.y = 0 for t. It needs a ray that points downwards; a
            // level one would divide by zero and a rising one would give a point behind the
            // camera.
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
        // The rigs of earlier cases stay in the scene and keep running; the checks below read just
        // this case's camera.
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
            // Bounds are floor rectangles: the vector's x is world x and its y is world z.
            follow.boundsMin = c.boundsMin;
            follow.boundsMax = c.boundsMax;
        });
        f->SetTarget(&target->transform());
        for (int i = 0; i < 200; ++i) app.Frame(kDt);
        // Sets the exact field of view, so that a remainder of its glide doesn't shift the
        // measured edges.
        camera->fieldOfView = 40.0f;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : FloorSeen(*camera)) {
            // Collects the floor points into a box in x and z, with z stored in y to match the
            // bounds.
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
        const glm::vec2 size = c.boundsMax - c.boundsMin;
        // A view that fits must lie inside both side walls. With the cook at x 9 and the wall at
        // 10, centring on the cook would show floor past the wall, so the camera has to stop short
        // of it.
        if (hi.x - lo.x <= size.x) {
            EXPECT_GE(lo.x, c.boundsMin.x - 0.05f);
            EXPECT_LE(hi.x, c.boundsMax.x + 0.05f);
        } else {
            // No position fits both walls of the 6 m room, so the view's middle must be at x 0
            // although the cook stands at 2.5.
            EXPECT_NEAR((lo.x + hi.x) * 0.5f, (c.boundsMin.x + c.boundsMax.x) * 0.5f, 0.05f)
                << "a view wider than the room is centred on it";
        }
        EXPECT_GE(lo.y, c.boundsMin.y - 0.05f);
        EXPECT_LE(hi.y, c.boundsMax.y + 0.05f);
        // Away from the walls the bounds must not move the camera at all: it rests at the plain
        // offset.
        if (std::string(c.name) == "cook in the middle")
            ExpectNear(r->transform().position(), c.cookAt + glm::vec3(0, 10, -10), 0.05f);
    }
}

// Behind the far wall the floor is hidden up to what the wall's height covers, so the view may
// reach that far past the far bound and no further; a side room joins the bounds only while
// the cook stands in it.
TEST_F(CameraFollowTest, TheFarWallHidesWhatLiesJustBehindItAndASideRoomJoinsWhileTheCookIsIn) {
    // One metre from the far bound, so the view would reach past it and the limit is what decides.
    cook->transform().SetPosition({0, 0, 9});
    auto* f = rig->AddComponentWith<CameraFollow>([&](CameraFollow& follow) {
        follow.cameras = {cam};
        follow.startZoomedOutAtStart = false;
        follow.defaultProperties.positionOffset = {0, 10, -10};
        follow.defaultProperties.rotation = {45, 0, 0};
        follow.defaultProperties.fov = 40.0f;
        follow.keepInBounds = true;
        follow.boundsMin = {-20, -40};
        follow.boundsMax = {20, 10};
        follow.farWallHeight = 2.0f;
        // The side room adjoins the main one at z 10 and runs to z 30, between x -20 and -5.
        follow.rooms = {{{-20, 10}, {-5, 30}}};
    });
    f->SetTarget(&cook->transform());
    // Settles the camera, then returns the farthest z on the floor seen along the top of the
    // screen, with the direction of the ray that reaches it.
    const auto farEdge = [&] {
        for (int i = 0; i < 200; ++i) app.Frame(kDt);
        cam->fieldOfView = 40.0f;
        float far = -1e9f;
        glm::vec3 topRay{0.0f};
        for (float x : {0.0f, 0.5f, 1.0f}) {
            const Ray r = cam->ViewportPointToRay({x, 1.0f});
            const glm::vec3 hit = r.GetPoint(-r.origin.y / r.direction.y);
            if (hit.z > far) {
                far = hit.z;
                topRay = r.direction;
            }
        }
        return std::pair(far, topRay);
    };
    auto [far, ray] = farEdge();
    // The top ray crosses the wall's line (z 10) at the wall's top: hidden, and no further.
    EXPECT_NEAR(far, 10.0f + 2.0f * ray.z / -ray.y, 0.05f);
    EXPECT_GT(far, 10.5f) << "the wall's height lets the view reach past its foot";

    // Inside the side room's rectangle, so the far limit moves from z 10 to z 30.
    cook->transform().SetPosition({-10, 0, 29});  // at the back of the side room
    std::tie(far, ray) = farEdge();
    EXPECT_NEAR(far, 30.0f + 2.0f * ray.z / -ray.y, 0.05f) << "the side room's back wall bounds it";

    // An x of 5 is outside the side room, so its extra depth must be given up again. The check is
    // an upper limit alone.
    cook->transform().SetPosition({5, 0, 9});  // back in the main room
    std::tie(far, ray) = farEdge();
    EXPECT_LT(far, 10.0f + 2.0f * ray.z / -ray.y + 0.05f);
}

TEST_F(CameraFollowTest, ZoomInBoundsIsTheLargestZoomWhoseViewStaysInTheRoom) {
    auto* f = rig->AddComponentWith<CameraFollow>([&](CameraFollow& follow) {
        follow.cameras = {cam};
        follow.startZoomedOutAtStart = false;
        follow.defaultProperties.positionOffset = {0, 10, -10};
        follow.defaultProperties.rotation = {45, 0, 0};
        follow.defaultProperties.fov = 40.0f;
        follow.boundsMin = {-20, -40};
        follow.boundsMax = {20, 10};
    });
    f->SetTarget(&cook->transform());
    // The rectangle is already set here; it is keepInBounds that makes it count.
    EXPECT_GT(f->ZoomInBounds(f->defaultProperties), 1e6f) << "no bounds, no limit";
    f->keepInBounds = true;
    const float zoom = f->ZoomInBounds(f->defaultProperties);
    // A larger zoom shows more floor, so above 1 means that the default framing still has space to
    // spare in this room.
    ASSERT_GT(zoom, 1.0f);
    // At that zoom the view is as deep as the room (or as wide): it fits exactly.
    f->SetZoom(zoom);
    for (int i = 0; i < 200; ++i) app.Frame(kDt);
    cam->fieldOfView = 40.0f;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : FloorSeen(*cam)) {
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    // The room is 50 deep (z -40 to 10) and 40 wide. One side has to match its limit, which shows
    // that the zoom is the largest; the next two checks show that neither side exceeds its own.
    EXPECT_TRUE(std::abs((hi.y - lo.y) - 50.0f) < 0.1f || std::abs((hi.x - lo.x) - 40.0f) < 0.1f)
        << hi.x - lo.x << " x " << hi.y - lo.y;
    EXPECT_LE(hi.y - lo.y, 50.1f);
    EXPECT_LE(hi.x - lo.x, 40.1f);
}

}  // namespace

}  // namespace camera_follow_test
