/*
 * Checks how poses pass through a hierarchy of scene objects in both directions: local values up
 * to world poses, and world poses back to local values under a parent. Several tests read a child,
 * change something above it and read again, because cached world matrices must follow their
 * ancestors. The last test covers the opposite case, where setting an unchanged pose must leave
 * the change counters alone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Application.h"

namespace transform_test {

using namespace bistro::platform;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

struct TransformTest : ::testing::Test {
    // Declared before scene, whose initialiser calls CreateScene on it; members are initialised in
    // the order of declaration.
    Application app;
    Scene& scene = app.CreateScene("t");
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationScale) {
    SceneObject* p = scene.CreateObject("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    SceneObject* c = scene.CreateObject("c", &p->transform());
    c->transform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; scale 2 doubles the offset.
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    // Moving the parent moves the cached child pose.
    p->transform().SetLocalPosition({0, 5, 0});
    ExpectNear(c->transform().position(), {2, 5, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    SceneObject* p = scene.CreateObject("p");
    p->transform().SetPosition({5, 0, 0});
    p->transform().SetEulerAngles({0, 180, 0});
    SceneObject* c = scene.CreateObject("c");
    c->transform().SetPosition({6, 1, 0});
    // Keeping the world pose means solving for the local one: the offset from the parent is (1, 1,
    // 0), and undoing the yaw of 180 flips x, which gives (-1, 1, 0).
    c->transform().SetParent(&p->transform(), true);
    ExpectNear(c->transform().position(), {6, 1, 0});
    ExpectNear(c->transform().localPosition(), {-1, 1, 0});
    SceneObject* d = scene.CreateObject("d");
    d->transform().SetLocalPosition({1, 0, 0});
    // Here the local values stay and the world pose moves: (1, 0, 0) turned by 180 is (-1, 0, 0),
    // and adding the parent's (5, 0, 0) gives (4, 0, 0).
    d->transform().SetParent(&p->transform(), false);
    ExpectNear(d->transform().localPosition(), {1, 0, 0});
    ExpectNear(d->transform().position(), {4, 0, 0});
    EXPECT_EQ(scene.rootTransforms().size(), 1u);
    c->transform().SetParent(nullptr);
    EXPECT_EQ(scene.rootTransforms().size(), 2u);
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b", &a->transform());
    // Accepting this would make a and b each other's parent, a loop that no walk up to a root
    // could leave.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(TransformTest, EulerRoundTripsAndInverseTransforms) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 0, 90}, {350, 10, 5}};
    for (glm::vec3 e : cases) {
        glm::quat q = Math::Euler(e);
        glm::quat back = Math::Euler(Math::ToEuler(q));
        // A quaternion and its negative are the same rotation, hence the absolute value. Angles
        // are not compared, since 350 degrees may come back as -10.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    SceneObject* o = scene.CreateObject("o");
    o->transform().SetPosition({1, 2, 3});
    o->transform().SetEulerAngles({10, 20, 30});
    glm::vec3 w = o->transform().TransformPoint({4, 5, 6});
    ExpectNear(o->transform().InverseTransformPoint(w), {4, 5, 6});
}

TEST_F(TransformTest, LookRotationPointsForwardAlongDirection) {
    // The last direction is parallel to +y, where a cross product with a +y up vector is zero and
    // cannot supply the sideways axis.
    glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}};
    for (glm::vec3 d : dirs) {
        ExpectNear(Math::LookRotation(d) * glm::vec3(0, 0, 1), glm::normalize(d));
    }
}

TEST_F(TransformTest, SiblingOrder) {
    SceneObject* p = scene.CreateObject("p");
    SceneObject* a = scene.CreateObject("a", &p->transform());
    SceneObject* b = scene.CreateObject("b", &p->transform());
    // The order goes from a, b to b, a, so b has index 0 and a has index 1.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform().Find("a"), &a->transform());
}

}  // namespace

namespace {

// The cached inverse must follow every change above the child, not only the parent's own.
TEST(TransformInverseTest, PlacingInWorldFollowsMovesOfAnyAncestor) {
    bistro::platform::Application app;
    auto& scene = app.CreateScene("t");
    auto* grand = scene.CreateObject("grand");
    auto* parent = scene.CreateObject("parent", &grand->transform());
    auto* child = scene.CreateObject("child", &parent->transform());
    parent->transform().SetLocalScale({2, 2, 2});
    // The parent's scale of 2 halves the offset, so a world x of 1 is stored as 0.5.
    child->transform().SetPosition({1, 0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, 0.5f, 1e-6f);
    grand->transform().SetPosition({10, 0, 0});
    // Moving grand has carried the child to x = 11, so it is placed again: (1 - 10) / 2 = -4.5. An
    // inverse left over from before the move would give 0.5.
    child->transform().SetPosition({1, 0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, -4.5f, 1e-5f);
    EXPECT_NEAR(child->transform().position().x, 1.0f, 1e-5f);
    grand->transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    child->transform().SetPosition({1, 2, 3});
    const glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
}

// Setting a pose to exactly what it is leaves the subtree's matrices (and the caches keyed on
// poseChanges) alone; any other value, a zero of the other sign included, marks it changed.
TEST_F(TransformTest, OnlyAPoseThatChangesMarksTheSubtreeChanged) {
    SceneObject* p = scene.CreateObject("p");
    SceneObject* c = scene.CreateObject("c", &p->transform());
    Transform& t = p->transform();
    c->transform().SetLocalPosition({0, 0, 1});
    struct Case {
        const char* name;
        void (*set)(Transform&);
    };
    // Each is set twice: the second time changes nothing.
    const Case same[] = {
        {"position",
         [](Transform& x) {
             x.SetLocalPosition({1, 0, 2});
         }},
        {"rotation",
         [](Transform& x) {
             x.SetLocalEulerAngles({0, 30, 0});
         }},
        {"scale",
         [](Transform& x) {
             x.SetLocalScale({1, 2, 1});
         }},
        {"both",
         [](Transform& x) {
             x.SetLocalPositionAndRotation({1, 0, 3}, Math::Euler({0, 60, 0}));
         }},
        {"world position",
         [](Transform& x) {
             x.SetPosition({4, 0, 3});
         }},
    };
    for (const Case& k : same) {
        SCOPED_TRACE(k.name);
        // The first call may change the pose; the counters are read after it, so they measure the
        // second call alone.
        k.set(t);
        const glm::vec3 childAt = c->transform().position();  // brings the matrices up to date
        const std::uint64_t parentBefore = t.poseChanges();
        const std::uint64_t childBefore = c->transform().poseChanges();
        k.set(t);
        EXPECT_EQ(t.poseChanges(), parentBefore);
        EXPECT_EQ(c->transform().poseChanges(), childBefore);
        // Compared exactly, with no tolerance, since matrices that were left alone give the same
        // values.
        EXPECT_EQ(c->transform().position(), childAt);
    }
    // The order matters: each entry must differ from the pose the one before it left. The loop
    // above ends at (4, 0, 3), and -0.0 == 0.0 holds for floats, so the first entry is told apart
    // only by its sign.
    const Case other[] = {
        {"minus zero",
         [](Transform& x) {
             x.SetLocalPosition({4, -0.0f, 3});
         }},
        {"position",
         [](Transform& x) {
             x.SetLocalPosition({1, 0, 3});
         }},
        {"rotation",
         [](Transform& x) {
             x.SetLocalEulerAngles({0, 90, 0});
         }},
    };
    for (const Case& k : other) {
        SCOPED_TRACE(k.name);
        c->transform().position();
        const std::uint64_t parentBefore = t.poseChanges();
        const std::uint64_t childBefore = c->transform().poseChanges();
        k.set(t);
        EXPECT_NE(t.poseChanges(), parentBefore);
        EXPECT_NE(c->transform().poseChanges(), childBefore);
    }
    // The child follows the last change (yaw 90 turns +z into +x, scale 1 along x).
    ExpectNear(c->transform().position(), {2, 0, 3});
}
}  // namespace

}  // namespace transform_test
