/*
 * Checks ray and sphere queries against a physics world filled through ordinary scene objects and
 * collider components. The fixture owns an application, one scene and that application's world; a
 * helper adds box colliders, and a test then calls the world directly and compares collider,
 * distance, point and normal. Most queries run without any frame having been stepped, so they
 * depend on the world reading component state at query time. Expected distances come from the
 * default shapes: a unit box reaches 0.5 from its centre.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace raycast_test {

using namespace bistro::platform;
using bistro::test::MakeObject;

namespace {

// Compares per component with a tolerance of 1e-4. A failure is reported at these lines, not at
// the caller, so loops need a SCOPED_TRACE to tell which case failed.
void ExpectVec(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The scene and world references are initialised from app, so app has to stay declared before
// them.
struct RaycastTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    PhysicsWorld& world = PhysicsWorld::Of(app);

    // Size and layer are plain fields set without telling the world, and the returned collider
    // stays owned by its object. With the default size a box at z = 5 spans z from 4.5 to 5.5.
    BoxCollider* Box(const char* name, glm::vec3 p, glm::vec3 size = glm::vec3(1), int layer = 0) {
        SceneObject* o = MakeObject(scene, name, p);
        o->layer = layer;
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
};

TEST_F(RaycastTest, HitsTheNearestColliderWithPointNormalAndBody) {
    BoxCollider* near = Box("near", {0, 0, 5});
    RigidBody* body = near->sceneObject().AddComponent<RigidBody>();
    BoxCollider* far = Box("far", {0, 0, 10});

    // Distance is in world units, not in multiples of the direction: the near face at z = 4.5
    // gives 4.5, where an unnormalised direction of length 3 would give 1.5.
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 3}, 100.0f);  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->rigidbody, body);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
    ExpectVec(hit->point, {0, 0, 4.5f});
    ExpectVec(hit->normal, {0, 0, -1});

    // Coming from the other side, the far box is met first, at z = 10.5, so the distance is 20 -
    // 10.5 = 9.5. It has no body, hence the null rigidbody.
    auto back = world.Raycast({0, 0, 20}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider, far);
    EXPECT_EQ(back->rigidbody, nullptr);
    EXPECT_NEAR(back->distance, 9.5f, 1e-5f);
    ExpectVec(back->normal, {0, 0, 1});

    // The indexes below rely on hits being sorted nearest first.
    auto all = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "a zero direction hits nothing";
}

TEST_F(RaycastTest, MaxDistanceLayerMaskAndTriggers) {
    // The wall's front face is at 4.5 on layer 2, the zone's at 2.5 on layer 0. Reaches of 4.4 and
    // 4.6 therefore fall just short of the wall and just past its face.
    BoxCollider* wall = Box("wall", {0, 0, 5}, glm::vec3(1), 2);
    BoxCollider* zone = Box("zone", {0, 0, 3});
    zone->isTrigger = true;

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "trigger skipped, wall out of reach";
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 4.6f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);

    auto withTriggers = world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, ~0u, true);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, zone);
    EXPECT_NEAR(withTriggers->distance, 2.5f, 1e-5f);

    // Clearing bit 2 removes the wall, and the zone is still skipped as a trigger, so nothing is
    // left to hit.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, ~(1u << 2)));
    auto masked = world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 2, true);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider, wall) << "the trigger's layer 0 is masked out";
}

TEST_F(RaycastTest, StartingInsideAColliderReportsWhatLiesBeyond) {
    // The room spans -2 to 2 and the ball has radius 1, so both contain the ray's origin. Neither
    // may be reported, not even for the surface where the ray leaves it; only the wall at 4.5
    // counts.
    Box("room", {0, 0, 0}, glm::vec3(4));
    BoxCollider* wall = Box("wall", {0, 0, 5});
    auto* ball = MakeObject(scene, "ball", {0, 0, 0})->AddComponent<SphereCollider>();
    ball->radius = 1.0f;

    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f).size(), 1u);
}

TEST_F(RaycastTest, EachShapeInAnyDirection) {
    struct Case {
        const char* name;
        ShapeKind kind;
        glm::vec3 position, euler;
        int direction;
        glm::vec3 origin, dir;
        float distance;  // < 0: no hit
        glm::vec3 normal;
    };
    // The slanted ray drops 4 while moving 4 along z, so it meets the floor's top at the origin
    // after 4 * sqrt(2), about 5.657.
    const float diag = 4.0f * std::sqrt(2.0f);
    // The turned box has its nearest edge at x = 5 - sqrt(0.5), about 4.293; at z = 0.2 its 45
    // degree face lies 0.2 further, giving 4.493. Capsules reach 1 from the centre along their
    // axis and 0.5 across it, so the same capsule is hit at 2.5 from the side and at 4 from an
    // end.
    const Case cases[] = {
        {"sphere ahead",
         ShapeKind::Sphere,
         {0, 0, 5},
         {},
         1,
         {0, 0, 0},
         {0, 0, 1},
         4.5f,
         {0, 0, -1}},
        {"sphere passed by", ShapeKind::Sphere, {0, 0.6f, 5}, {}, 1, {0, 0, 0}, {0, 0, 1}, -1, {}},
        {"sphere behind", ShapeKind::Sphere, {0, 0, -5}, {}, 1, {0, 0, 0}, {0, 0, 1}, -1, {}},
        {"floor from above at a slant",
         ShapeKind::Box,
         {0, -0.5f, 0},
         {},
         1,
         {0, 4, -4},
         {0, -1, 1},
         diag,
         {0, 1, 0}},
        {"box turned about y, hit on a face",
         ShapeKind::Box,
         {5, 0, 0},
         {0, 45, 0},
         1,
         {0, 0, 0.2f},
         {1, 0, 0},
         5.0f - std::sqrt(0.5f) + 0.2f,
         {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
        {"standing capsule from the side",
         ShapeKind::Capsule,
         {3, 0, 0},
         {},
         1,
         {0, 0, 0},
         {1, 0, 0},
         2.5f,
         {-1, 0, 0}},
        {"standing capsule from above",
         ShapeKind::Capsule,
         {3, 0, 0},
         {},
         1,
         {3, 5, 0},
         {0, -1, 0},
         4.0f,
         {0, 1, 0}},
        {"lying capsule along its axis",
         ShapeKind::Capsule,
         {0, 0, 5},
         {},
         2,
         {0, 0, 0},
         {0, 0, 1},
         4.0f,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = MakeObject(scene, c.name, c.position);
        o->transform().SetEulerAngles(c.euler);
        Collider* col = nullptr;
        if (c.kind == ShapeKind::Box) {
            auto* b = o->AddComponent<BoxCollider>();
            // Only the floor case has a box below y = 0. Its 1 m thickness centred at y = -0.5
            // puts the top face at y = 0.
            if (c.position.y < 0) b->size = {10, 1, 10};
            col = b;
        } else if (c.kind == ShapeKind::Sphere) {
            col = o->AddComponent<SphereCollider>();
        } else {
            auto* cap = o->AddComponent<CapsuleCollider>();
            cap->direction = c.direction;
            col = cap;
        }
        auto hit = world.Raycast(c.origin, c.dir, 100.0f);
        if (c.distance < 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, col);
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            ExpectVec(hit->normal, c.normal);
            ExpectVec(hit->point, c.origin + glm::normalize(c.dir) * c.distance);
        }
        // Removes the shape before the next case, whose ray would otherwise meet it too.
        app.Destroy(o);
    }
}

TEST_F(RaycastTest, QueriesSeeObjectsMovedSinceTheLastStep) {
    BoxCollider* box = Box("box", {0, 0, 5});
    // One step lets the world record the box at z = 5, so a query that used that recorded state
    // would answer 4.5 instead of 7.5.
    app.Frame(0.02f);
    box->transform().SetPosition({0, 0, 8});
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-5f);
    // With a depth of 3 the front face moves to 8 - 1.5 = 6.5, again without a step in between.
    box->size = {1, 1, 3};
    EXPECT_NEAR(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f)->distance, 6.5f, 1e-5f);
    box->SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingColliders) {
    BoxCollider* close = Box("close", {0, 0, 0});
    Box("far", {3, 0, 0});
    BoxCollider* zone = Box("zone", {1.2f, 0, 1.0f});
    zone->isTrigger = true;
    Box("masked", {1.2f, 0.5f, 0}, glm::vec3(1), 7);

    // The sphere spans x from 0.4 to 2.0: it reaches the close box, which ends at 0.5, but not the
    // far one, which starts at 2.5. The zone's face is 0.5 away along z, and the box on layer 7
    // touches the centre itself.
    const glm::vec3 c(1.2f, 0, 0);
    EXPECT_EQ(world.OverlapSphere(c, 0.8f, ~(1u << 7)), (std::vector<Collider*>{close}));
    EXPECT_EQ(world.OverlapSphere(c, 0.8f, ~(1u << 7), true),
              (std::vector<Collider*>{close, zone}));
    // The default mask lets layer 7 in while triggers stay out, so the two are the close and the
    // masked box.
    EXPECT_EQ(world.OverlapSphere(c, 0.8f).size(), 2u);
}

}  // namespace

}  // namespace raycast_test
