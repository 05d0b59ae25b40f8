// Shape pairs through the whole path a game uses: components on transformed objects,
// one physics step, the overlap the world found. Each case runs with either shape as
// the trigger body, so an asymmetric narrow phase shows up.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace shape_overlap_test {

using namespace bistro::platform;

namespace {

// Describes one shape for the table. The helpers below fill it by position, so the field order
// matters. The radius is read for spheres only and the direction for capsules only; box size is
// varied through the scale.
struct ShapeSetup {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    float radius = 0.5f;
    // The axis a capsule lies along: 0 is x, 1 is y, 2 is z.
    int direction = 1;
    // A parent carrying rotation and scale; the shape sits at its origin.
    bool underParent = false;
};

ShapeSetup Box(glm::vec3 p, glm::vec3 euler = {}, glm::vec3 scale = glm::vec3(1)) {
    return {ShapeKind::Box, p, euler, scale};
}
ShapeSetup Sphere(glm::vec3 p, float r = 0.5f, glm::vec3 scale = glm::vec3(1)) {
    ShapeSetup s{ShapeKind::Sphere, p, {}, scale};
    s.radius = r;
    return s;
}
ShapeSetup Capsule(glm::vec3 p, int direction = 1, glm::vec3 scale = glm::vec3(1)) {
    ShapeSetup s{ShapeKind::Capsule, p, {}, scale};
    s.direction = direction;
    return s;
}
// Works on its own copy, so it can wrap any of the helpers above inside the table.
ShapeSetup Parented(ShapeSetup s) {
    s.underParent = true;
    return s;
}

struct OverlapCase {
    const char* name;
    ShapeSetup a, b;
    bool overlap;
};

// Position, rotation and scale always go to the outer object. With a parent the collider sits on
// an untouched child, so it gets all of them through the hierarchy; otherwise both are the same
// object.
Collider* Build(Scene& scene, const ShapeSetup& setup, const char* name) {
    SceneObject* o = scene.CreateObject(name);
    SceneObject* holder = o;
    if (setup.underParent)
        holder = scene.CreateObject(std::string(name) + "-child", &o->transform());
    o->transform().SetPosition(setup.position);
    o->transform().SetEulerAngles(setup.euler);
    o->transform().SetLocalScale(setup.scale);
    switch (setup.kind) {
        case ShapeKind::Box:
            return holder->AddComponent<BoxCollider>();
        case ShapeKind::Sphere: {
            auto* s = holder->AddComponent<SphereCollider>();
            s->radius = setup.radius;
            return s;
        }
        case ShapeKind::Capsule: {
            auto* c = holder->AddComponent<CapsuleCollider>();
            c->direction = setup.direction;
            return c;
        }
    }
    return nullptr;
}

// Each call builds its own application, so the pair under test is the only one that could be
// counted. The trigger gets the body because a trigger and a collider without any body make no
// pair.
bool Overlaps(const ShapeSetup& triggerSetup, const ShapeSetup& otherSetup) {
    Application app;
    Scene& scene = app.CreateScene("t");
    Collider* trigger = Build(scene, triggerSetup, "trigger");
    trigger->isTrigger = true;
    trigger->sceneObject().AddComponent<RigidBody>();
    Build(scene, otherSetup, "other");
    app.Frame(0.02f);
    return PhysicsWorld::Of(app).overlapCount() == 1;
}

TEST(ShapeOverlapTest, TableOfShapePairs) {
    // The tilted boxes are told apart along the axis (1, 1, 1), a cross product of one edge from
    // each. Their half extents along it add up to about 1.39; the centres are 1.19 apart in the
    // overlapping case and 1.53 in the other. A test of face normals alone would report both as
    // overlapping.
    const glm::vec3 x45(45, 0, 0), y45(0, 45, 0), z45(0, 0, 45);
    // Pairs sit just inside and just outside a computed limit. A sphere scaled by (1, 3, 1) has
    // radius 1.5 and meets a 0.5 sphere up to 2.0. A box turned 45 degrees reaches 0.707, so a
    // unit box touches it up to 1.207. From (0.8, 0.8) a box corner is 0.424 away, between the
    // radii 0.4 and 0.45. A capsule reaches 1 along its axis; stretched by 2 it reaches 2, with
    // the cap radius still 0.5 when only the height is scaled.
    const OverlapCase cases[] = {
        {"spheres within their radii", Sphere({0, 0, 0}), Sphere({0.99f, 0, 0}), true},
        {"spheres just apart", Sphere({0, 0, 0}), Sphere({1.01f, 0, 0}), false},
        {"sphere radius takes the largest scale", Sphere({0, 0, 0}, 0.5f, {1, 3, 1}),
         Sphere({1.9f, 0, 0}), true},
        {"scaled sphere just apart", Sphere({0, 0, 0}, 0.5f, {1, 3, 1}), Sphere({2.1f, 0, 0}),
         false},
        {"boxes sharing a face region", Box({0, 0, 0}), Box({0.99f, 0, 0}), true},
        {"boxes just apart", Box({0, 0, 0}), Box({1.01f, 0, 0}), false},
        {"box turned 45 degrees reaches its corner", Box({0, 0, 0}, y45), Box({1.2f, 0, 0}), true},
        {"box turned 45 degrees just short", Box({0, 0, 0}, y45), Box({1.22f, 0, 0}), false},
        {"tilted boxes overlapping", Box({0, 0, 0}, z45), Box({0.805f, 0.455f, 0.805f}, x45), true},
        {"tilted boxes apart along an edge-edge axis only", Box({0, 0, 0}, z45),
         Box({1.035f, 0.585f, 1.035f}, x45), false},
        {"box stretched by its scale", Box({0, 0, 0}, {}, {4, 1, 1}), Sphere({2.4f, 0, 0}), true},
        {"stretched box just short", Box({0, 0, 0}, {}, {4, 1, 1}), Sphere({2.6f, 0, 0}), false},
        {"child box follows a turned, stretched parent",
         Parented(Box({0, 0, 0}, {0, 90, 0}, {3, 1, 1})), Sphere({0, 0, 1.9f}), true},
        {"child box is narrow across the turned parent",
         Parented(Box({0, 0, 0}, {0, 90, 0}, {3, 1, 1})), Sphere({1.9f, 0, 0}), false},
        {"sphere near a box corner", Box({0, 0, 0}), Sphere({0.8f, 0.8f, 0}, 0.45f), true},
        {"sphere off a box corner (bounds overlap)", Box({0, 0, 0}), Sphere({0.8f, 0.8f, 0}, 0.4f),
         false},
        {"capsule cap under a box", Capsule({0, 0, 0}), Box({0, 1.45f, 0}), true},
        {"capsule cap just under a box", Capsule({0, 0, 0}), Box({0, 1.55f, 0}), false},
        {"lying capsule end near a box edge", Capsule({0, 0, 0}, 0), Box({1.2f, 0.9f, 0}), true},
        {"lying capsule end off a box edge", Capsule({0, 0, 0}, 0), Box({1.3f, 1.0f, 0}), false},
        {"crossed capsules", Capsule({0, 0, 0}, 0), Capsule({0, 0.95f, 0}, 2), true},
        {"crossed capsules apart", Capsule({0, 0, 0}, 0), Capsule({0, 1.05f, 0}, 2), false},
        {"capsule beside a sphere", Capsule({0, 0, 0}), Sphere({0.95f, 0.7f, 0}), true},
        {"capsule beside a sphere, past the cap", Capsule({0, 0, 0}), Sphere({0.99f, 0.7f, 0}),
         false},
        {"capsule height stretched", Capsule({0, 0, 0}, 1, {1, 2, 1}), Sphere({0, 2.4f, 0}), true},
        {"stretched capsule just short", Capsule({0, 0, 0}, 1, {1, 2, 1}), Sphere({0, 2.6f, 0}),
         false},
        {"capsule radius takes the wider scale", Capsule({0, 0, 0}, 1, {2, 1, 2}),
         Sphere({1.4f, 0, 0}), true},
        {"wide capsule just short", Capsule({0, 0, 0}, 1, {2, 1, 2}), Sphere({1.55f, 0, 0}), false},
    };
    // The expected answer is the same with the roles swapped, since overlap is symmetric.
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << "first shape as the trigger";
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << "second shape as the trigger";
    }
}

}  // namespace

}  // namespace shape_overlap_test
