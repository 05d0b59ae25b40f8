/*
 * Exercises small camera and object helpers one at a time, in a fresh scene whose main camera
 * starts at the origin. Most tests set objects up, step frames of a known length and compare
 * positions and rotations within a tolerance. Some call a setter and read the result with no frame
 * between, which fixes what must take effect at once. Expected numbers often follow from the frame
 * length, so changing kDt changes them.
 */
#include <gtest/gtest.h>

#include "characters/InputCamerasClasses.h"
#include "characters/cameras/CameraAngleSetter.h"
#include "characters/cameras/CameraFacer.h"
#include "characters/cameras/CameraFollow.h"
#include "characters/cameras/CameraManager.h"
#include "characters/cameras/ObjectCuller.h"
#include "characters/cameras/ObjectFollower.h"
#include "characters/cameras/ObjectShaker.h"
#include "characters/cameras/ObjectSpinner.h"
#include "characters/cameras/OnScreenFollower.h"
#include "characters/cameras/RealtimeShadowDisabler.h"
#include "characters/cameras/UpFacer.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

namespace camera_helpers_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::characters;

namespace {

constexpr float kDt = 0.1f;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

float AngleBetween(glm::quat a, glm::quat b) {
    // The half angle comes from the dot product; taking its absolute value treats a quaternion and
    // its negative as equal.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct CameraHelpersTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* camObject = scene.CreateObject("camera");
    // The lambda tags the object before the camera component is added, so the component finds the
    // main camera tag already in place.
    Camera* cam = [this] {
        camObject->tag = Camera::kMainCameraTag;
        return camObject->AddComponent<Camera>();
    }();
};

TEST_F(CameraHelpersTest, CullerShowsItsObjectExactlyWithinTheThreshold) {
    SceneObject* sign = scene.CreateObject("sign");
    // The culler sits on an object of its own, which stays active while it switches the sign off
    // and on again.
    auto* culler =
        scene.CreateObject("culler")->AddComponentWith<ObjectCuller>([&](ObjectCuller& c) {
            c.targetObject = sign;
            c.threshold = 10.0f;
        });
    struct Case {
        float distance;
        bool shown;
    };
    for (const Case c :
         {Case{10.0f, true}, Case{10.01f, false}, Case{3.0f, true}, Case{50.0f, false}}) {
        // Camera and culler both stand at the origin, so z is the sign's distance. The cases
        // alternate between shown and hidden, so each one needs a real switch.
        sign->transform().SetPosition({0, 0, c.distance});
        app.Frame(kDt);
        EXPECT_EQ(sign->activeSelf(), c.shown) << c.distance;
    }
    culler->threshold = 20.0f;
    // Called by hand after writing the field; the squared threshold must then be 20 * 20 = 400.
    culler->OnValidate();
    EXPECT_FLOAT_EQ(culler->thresholdSquared(), 400.0f);
    app.Frame(kDt);
    EXPECT_FALSE(sign->activeSelf()) << "50 is still too far";
    sign->transform().SetPosition({0, 0, 19.9f});
    app.Frame(kDt);
    EXPECT_TRUE(sign->activeSelf());
}

TEST_F(CameraHelpersTest, ShadowSwitchTakesTheChosenRenderersOfTheChosenObjects) {
    using H = RealtimeShadowDisabler::HierarchyFilterEnum;
    struct Case {
        // Bits that can be joined with |. The table shows that renderer takes meshes and skinned
        // meshes too, while meshRenderer leaves out skinned and plain ones.
        H hierarchy;
        int types;
        // self mesh, child mesh, child skinned, grandchild plain
        bool off[4];
    };
    const Case cases[] = {
        {H::self, RealtimeShadowDisabler::renderer, {true, false, false, false}},
        {H::firstChildren,
         RealtimeShadowDisabler::skinnedMeshRenderer,
         {false, false, true, false}},
        {H::allChildren, RealtimeShadowDisabler::meshRenderer, {true, true, false, false}},
        {H::allChildren,
         RealtimeShadowDisabler::meshRenderer | RealtimeShadowDisabler::skinnedMeshRenderer,
         {true, true, true, false}},
        {H::allChildren,
         RealtimeShadowDisabler::renderer | RealtimeShadowDisabler::meshRenderer,
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SceneObject* root = scene.CreateObject("root");
        // The tree is built inactive, so the disabler first wakes at SetActive(true), when its
        // filters and the renderers below it are in place.
        root->SetActive(false);
        SceneObject* child = scene.CreateObject("child", &root->transform());
        SceneObject* grandchild = scene.CreateObject("grandchild", &child->transform());
        Renderer* r[4] = {root->AddComponent<MeshRenderer>(), child->AddComponent<MeshRenderer>(),
                          child->AddComponent<SkinnedMeshRenderer>(),
                          grandchild->AddComponent<Renderer>()};
        root->AddComponentWith<RealtimeShadowDisabler>([&](RealtimeShadowDisabler& d) {
            d.hierarchyFilter = c.hierarchy;
            d.typeFilter = c.types;
        });
        root->SetActive(true);
        // Read straight after activation, with no frame run: the shadows must be off by then. The
        // allChildren cases include the root itself and reach the grandchild.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!r[i]->castShadows, c.off[i])
                << "case types " << c.types << " renderer " << i;
    }
}

TEST_F(CameraHelpersTest, ShakerJittersWithinItsRangeOncePerIntervalAndResets) {
    SceneObject* pot = scene.CreateObject("pot");
    // A yaw at rest makes it visible whether the jitter is applied about the parent's x axis or
    // the pot's own.
    const glm::quat rest = Math::Euler({0, 30, 0});
    pot->transform().SetLocalRotation(rest);
    auto* shaker =
        scene.CreateObject("shaker")->AddComponentWith<ObjectShaker>([&](ObjectShaker& s) {
            s.target = pot;
            s.maxAngleOffset = {5, 0, 0};
            s.interval = 0.25f;
        });
    app.Frame(kDt);
    EXPECT_LT(AngleBetween(pot->transform().localRotation(), rest), 1e-3f) << "still until shaking";
    // The first jitter comes on the next frame, at 0.2 s. The next is due at 0.45, which falls on
    // the frame at 0.5, and so on every third frame.
    shaker->SetShake(true);
    int changes = 0;
    glm::quat last = rest;
    for (int i = 0; i < 10; ++i) {  // frames at 0.2 .. 1.1 s: jitters at 0.2, 0.5, 0.8 and 1.1 s
        app.Frame(kDt);
        const glm::quat q = pot->transform().localRotation();
        // Removes the rest pose to leave the jitter alone. Had the jitter been applied in the
        // pot's yawed axes, a z part would remain here.
        const glm::quat offset = q * glm::inverse(rest);
        EXPECT_LE(AngleBetween(offset, glm::quat(1, 0, 0, 0)), 5.0f + 1e-3f);
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f) << "only about x";
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
        if (q != last) ++changes;
        last = q;
    }
    EXPECT_EQ(changes, 4);
    // The rest pose must be back as soon as shaking is switched off, since no frame runs before
    // the check.
    shaker->SetShake(false);
    EXPECT_LT(AngleBetween(pot->transform().localRotation(), rest), 1e-3f);
}

TEST_F(CameraHelpersTest, SpinnerTurnsInItsSpaceOnItsClock) {
    SceneObject* fan = scene.CreateObject("fan");
    // Tipped by 90 degrees, so that the fan's own y axis differs from the world's and the two
    // spaces give different results.
    fan->transform().SetEulerAngles({90, 0, 0});
    auto* spin = fan->AddComponentWith<ObjectSpinner>([](ObjectSpinner& s) {
        s.Rotation = {0, 90, 0};
    });
    app.Frame(0.25f);
    // 90 degrees per second for 0.25 s is 22.5. In its own space the turn multiplies on the right;
    // in world space, further down, on the left.
    EXPECT_LT(AngleBetween(fan->transform().rotation(),
                           Math::Euler({90, 0, 0}) * Math::Euler({0, 22.5f, 0})),
              0.01f);

    fan->transform().SetEulerAngles({90, 0, 0});
    spin->Space = ObjectSpinner::SpaceEnum::World;
    app.time().timeScale = 0.0f;
    app.Frame(0.25f);
    EXPECT_LT(AngleBetween(fan->transform().rotation(), Math::Euler({90, 0, 0})), 0.01f)
        << "game time stood still";
    // The time scale is still 0, so the turn that follows can come from the unscaled clock alone.
    spin->UseUnscaledTime = true;
    app.Frame(0.25f);
    EXPECT_LT(AngleBetween(fan->transform().rotation(),
                           Math::Euler({0, 22.5f, 0}) * Math::Euler({90, 0, 0})),
              0.01f);
}

TEST_F(CameraHelpersTest, ChaserMovesAShareOfTheWayToTheTopOfItsStack) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    a->transform().SetPosition({10, 0, 0});
    b->transform().SetPosition({0, 0, 10});
    SceneObject* o = scene.CreateObject("chaser");
    auto* chaser =
        o->AddComponentWith<CameraManager>([](CameraManager& m) { m.chaseLerpSpeed = 0.5f; });
    EXPECT_EQ(CameraManager::instance(), chaser);
    scene.CreateObject("second")->AddComponent<CameraManager>();
    EXPECT_EQ(CameraManager::instance(), chaser) << "the first one stays the instance";

    app.Frame(kDt);
    EXPECT_EQ(o->transform().position(), glm::vec3(0)) << "an empty stack chases itself";
    chaser->PushTarget(&a->transform());
    chaser->PushTarget(&b->transform());
    app.Frame(kDt);
    // b was pushed last and so is the one chased: half the way from the origin to (0, 0, 10).
    ExpectNear(o->transform().position(), {0, 0, 5});
    chaser->PopTarget();
    app.Frame(kDt);
    // With b popped, a is on top again: halfway from (0, 0, 5) to (10, 0, 0).
    ExpectNear(o->transform().position(), {5, 0, 2.5f});
    chaser->chaseLerpSpeed = 7.0f;  // clamped to the whole way
    app.Frame(kDt);
    ExpectNear(o->transform().position(), {10, 0, 0});
}

TEST_F(CameraHelpersTest, AngleSetterWritesTheDefaultFramingInMenuUnits) {
    SceneObject* rig = scene.CreateObject("rig");
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->defaultProperties.rotation = {40, 10, 5};
    follow->defaultProperties.positionOffset = {1, 8, -9};
    auto* setter = rig->AddComponent<CameraAngleSetter>();
    // Changes the pitch alone; the yaw of 10 and the roll of 5 must survive, as must the offset's
    // x and z when the height is set.
    setter->SetAngle(55);
    setter->SetHeight(1200);
    setter->SetOrthographicSize(75);
    setter->SetFOV(35);
    setter->SetOrthographic(true);
    const auto& p = follow->defaultProperties;
    EXPECT_EQ(p.rotation, glm::vec3(55, 10, 5));
    // The height is divided by 100 (1200 gives 12) and the orthographic size by 10 (75 gives 7.5),
    // while angle and field of view go in unchanged. The getters return the stored values, not the
    // ones passed in.
    EXPECT_EQ(p.positionOffset, glm::vec3(1, 12, -9));
    EXPECT_FLOAT_EQ(p.orthographicSize, 7.5f);
    EXPECT_EQ(setter->Height(), 12.0f);
    EXPECT_EQ(setter->OrthographicSize(), 7.5f);
    EXPECT_EQ(setter->FOV(), 35.0f);
    EXPECT_TRUE(setter->Orthographic());
    EXPECT_EQ(setter->Angle(), 55.0f);
}

TEST_F(CameraHelpersTest, FacersFaceTheCameraAndStayUpright) {
    cam->transform().SetEulerAngles({30, 60, 0});
    SceneObject* label = scene.CreateObject("label");
    label->AddComponent<CameraFacer>();
    SceneObject* tray = scene.CreateObject("tray");
    tray->transform().SetEulerAngles({20, 70, 10});
    tray->AddComponent<UpFacer>();
    SceneObject* ramp = scene.CreateObject("ramp");
    ramp->transform().SetEulerAngles({0, 0, 30});
    SceneObject* onRamp = scene.CreateObject("onRamp");
    // With a space set, up means that object's up axis, here tilted by 30 degrees, instead of the
    // world's.
    onRamp->AddComponentWith<UpFacer>([&](UpFacer& u) { u.space = ramp; });
    app.Frame(kDt);
    // The label takes the camera's viewing direction; it doesn't turn towards the camera's
    // position.
    ExpectNear(label->transform().forward(), cam->transform().forward());
    ExpectNear(tray->transform().up(), {0, 1, 0});
    ExpectNear(onRamp->transform().up(), ramp->transform().up());
}

TEST_F(CameraHelpersTest, FollowerFromThePoolStartsOnItsTargetAndTrailsInUnscaledTime) {
    RegisterInputCamerasClasses();
    SceneObject* t = scene.CreateObject("followerTemplate");
    // Kept inactive so that it serves as a pattern; Create must return another follower, not this
    // one.
    t->SetActive(false);
    t->AddComponentWith<ObjectFollower>([](ObjectFollower& f) {
        f.properties.positionSpace = ObjectFollower::SpaceEnum::Self;
        f.properties.positionOffset = {0, 2, 0};
        f.properties.rotationSpace = ObjectFollower::SpaceEnum::Self;
        f.properties.rotation = {0, 90, 0};
        f.smoothTime = 0.2f;
    });
    SceneObject* cook = scene.CreateObject("cook");
    cook->transform().SetPosition({3, 0, 0});
    ObjectFollower* f =
        ObjectFollower::Create(t->GetComponent<ObjectFollower>(), &cook->transform());
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f, t->GetComponent<ObjectFollower>());
    // Checked before a frame has run: the new follower starts at the cook's place plus 2 m instead
    // of gliding in from elsewhere.
    ExpectNear(f->transform().position(), {3, 2, 0});

    cook->transform().SetPositionAndRotation({3, 0, 8}, Math::Euler({0, 180, 0}));
    app.time().timeScale = 0.0f;
    // 30 frames of 0.1 s are 3 s, or 15 smooth times, and with the time scale at 0 that time
    // passes on the unscaled clock alone.
    for (int i = 0; i < 30; ++i) app.Frame(kDt);
    ExpectNear(f->transform().position(), {3, 2, 8}, 0.01f);
    // The cook's yaw of 180 plus the follower's own 90 in the cook's space.
    EXPECT_LT(AngleBetween(f->transform().rotation(), Math::Euler({0, 270, 0})), 0.1f);
}

TEST_F(CameraHelpersTest, OnScreenFollowerTracksTheViewportPointAboveItsTarget) {
    cam->fieldOfView = 90.0f;
    SceneObject* customer = scene.CreateObject("customer");
    customer->transform().SetPosition({0, -2, 10});
    auto* tag = scene.CreateObject("tag")->AddComponentWith<OnScreenFollower>([&](OnScreenFollower&
                                                                                      f) {
        f.target = customer;
        f.worldOffset = {0, 7, 0};  // 5 above the view's centre line at distance 10: the top edge
    });
    app.Frame(kDt);
    EXPECT_NEAR(tag->AnchorViewportPosition().x, 0.5f, 1e-4f);
    // At 90 degrees the view reaches 10 above its centre line at distance 10. The anchor is at -2
    // + 7 = 5, half of that, so y is 0.5 + 0.25.
    EXPECT_NEAR(tag->AnchorViewportPosition().y, 0.75f, 1e-4f);
    EXPECT_TRUE(tag->IsInFront());
    // Directly behind the camera. A projected point alone can't tell front from back, hence the
    // separate IsInFront.
    customer->transform().SetPosition({0, 0, -10});
    app.Frame(kDt);
    EXPECT_FALSE(tag->IsInFront());
}

}  // namespace

}  // namespace camera_helpers_test
