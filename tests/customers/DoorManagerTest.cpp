/*
 * Checks when a door opens and closes and how its leaves move, at two levels. The first fixture
 * calls the manager directly; the second puts a trigger volume across the doorway and lets
 * character bodies set it off through physics. Either way the manager tracks the characters
 * nearby, and its door parts scale their leaves towards an open or a closed size. Time passes only
 * through app.Frame with a fixed step, so durations in seconds translate into frame counts. Both
 * doors are assembled inactive and activated once wired.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "autoplay/Wiring.h"
#include "characters/HumanoidClasses.h"
#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidTrigger.h"
#include "customers/CustomerFlowClasses.h"
#include "customers/DoorManager.h"
#include "customers/DoorPart.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"

namespace bistro::customers {
namespace door_manager_test {
namespace {

constexpr float kFrame = 0.02f;
const glm::vec3 kClosed{1.0f, 1.0f, 1.0f};
const glm::vec3 kOpen{0.1f, 1.0f, 1.0f};

class DoorManagerTest : public ::testing::Test {
protected:
    DoorManagerTest() {
        platform::SceneObject* door = scene.CreateObject("door");
        // Activation waits until the leaves, their parts and the manager's list are in place, so
        // no component starts with half its fields set.
        door->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            leaves[i] = scene.CreateObject("leaf");
            leaves[i]->transform().SetParent(&door->transform());
            parts[i] = leaves[i]->AddComponentWith<DoorPart>([&](DoorPart& p) {
                p.content = leaves[i];
                p.openScale = kOpen;
                p.closedScale = kClosed;
                p.duration = 0.2f;
            });
        }
        manager = door->AddComponentWith<DoorManager>([&](DoorManager& m) {
            m.parts = {parts[0], parts[1]};
        });
        door->SetActive(true);
        a = Character("a");
        b = Character("b");
    }

    characters::Humanoid* Character(const char* name) {
        return scene.CreateObject(name)->AddComponent<characters::Humanoid>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kFrame);
    }
    float Width(int i) const { return leaves[i]->transform().localScale().x; }

    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* leaves[2] = {};
    DoorPart* parts[2] = {};
    DoorManager* manager = nullptr;
    characters::Humanoid* a = nullptr;
    characters::Humanoid* b = nullptr;
};

TEST_F(DoorManagerTest, OpenWhileAnyCharacterIsNear) {
    Step();
    EXPECT_FALSE(manager->IsOpen());
    // With nobody near, the parts already aim for the closed scale after the first frame.
    EXPECT_EQ(parts[0]->TargetScale(), kClosed);

    manager->HumanoidEntered(a);
    manager->HumanoidEntered(a);  // still one entry
    manager->HumanoidEntered(b);
    EXPECT_TRUE(manager->IsOpen());
    EXPECT_EQ(manager->NearbyHumanoids().size(), 2u);
    // A single exit removes this character although its entry was reported twice; the door stays
    // open because the other one is still near.
    manager->HumanoidExited(a);
    EXPECT_TRUE(manager->IsOpen());
    manager->HumanoidExited(b);
    EXPECT_FALSE(manager->IsOpen());
    manager->HumanoidExited(b);  // one who is not there
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(manager->NearbyHumanoids().empty());
}

TEST_F(DoorManagerTest, LeavesGlideToTheGoalWithoutOvershoot) {
    Step();
    EXPECT_EQ(Width(0), kClosed.x);  // already closed: nothing moves
    manager->HumanoidEntered(a);
    Step(10);  // one smoothing time
    // Share of the way from closed to open: a width of 0.55 would give (1 - 0.55) / 0.9 = 0.5. The
    // bounds are loose because after one smoothing time the leaf is still approaching its goal.
    const float covered = (kClosed.x - Width(0)) / (kClosed.x - kOpen.x);
    EXPECT_GT(covered, 0.4f);
    EXPECT_LT(covered, 0.8f);
    // Both parts have the same scales and duration, so their leaves must stay in step.
    EXPECT_FLOAT_EQ(Width(0), Width(1));
    EXPECT_EQ(leaves[0]->transform().localScale().y, 1.0f);
    float previous = Width(0);
    for (int i = 0; i < 100; ++i) {
        Step();
        // Checked frame by frame, because a leaf that swung past 0.1 and came back would still
        // pass the final comparison.
        ASSERT_LE(Width(0), previous);
        ASSERT_GE(Width(0), kOpen.x);
        previous = Width(0);
    }
    EXPECT_NEAR(Width(0), kOpen.x, 1e-4f);

    manager->HumanoidExited(a);
    Step(150);
    EXPECT_NEAR(Width(1), kClosed.x, 1e-4f);
}

TEST_F(DoorManagerTest, CharacterBackInItsPoolIsForgottenButTheDoorWaitsForTheNextVisit) {
    Step();
    manager->HumanoidEntered(a);
    a->sceneObject().SetActive(false);  // returned to its pool, no exit reported
    Step();
    EXPECT_TRUE(manager->NearbyHumanoids().empty());
    // Forgetting the inactive character does not change the open state. The next visitor's exit
    // then leaves the list empty, and that closes the door, which would fail if the pooled
    // character still counted.
    EXPECT_TRUE(manager->IsOpen());
    manager->HumanoidEntered(b);
    manager->HumanoidExited(b);
    EXPECT_FALSE(manager->IsOpen());
}

// The door as a level wires it: a trigger volume across the doorway hands the characters
// it sees to the manager. Characters walk through it on kinematic bodies, as customers and
// workers do.
class DoorTriggerTest : public ::testing::Test {
protected:
    DoorTriggerTest() {
        // The trigger's handlers are wired below by class and method name, so the classes are
        // registered beforehand.
        characters::RegisterHumanoidClasses();
        RegisterCustomerFlowClasses();
        platform::SceneObject* door = scene.CreateObject("door");
        door->SetActive(false);
        leaf = scene.CreateObject("leaf");
        leaf->transform().SetParent(&door->transform());
        DoorPart* part = leaf->AddComponentWith<DoorPart>([&](DoorPart& p) {
            p.content = leaf;
            p.openScale = kOpen;
            p.closedScale = kClosed;
            p.duration = 0.1f;
        });
        manager = door->AddComponentWith<DoorManager>([&](DoorManager& m) { m.parts = {part}; });
        auto* volume = door->AddComponent<platform::BoxCollider>();
        volume->isTrigger = true;
        volume->size = glm::vec3(3.0f, 2.0f, 2.0f);  // the doorway spans z -1 .. 1
        volume->center = glm::vec3(0.0f, 1.0f, 0.0f);
        auto* trigger = door->AddComponent<characters::HumanoidTrigger>();
        // From here on the manager hears of characters through the trigger, and the tests in this
        // fixture never report an entry or exit themselves.
        bistro::test::WireCall(trigger->onEnter, manager, "DoorManager", "HumanoidEntered");
        bistro::test::WireCall(trigger->onExit, manager, "DoorManager", "HumanoidExited");
        door->SetActive(true);
    }

    // A character standing at z on the path through the doorway; its body, if it has one,
    // walks it once given a velocity.
    platform::SceneObject* Character(const char* name, float z, bool withBody = true) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(glm::vec3(0.0f, 0.0f, z));
        if (withBody) {
            o->AddComponent<platform::RigidBody>();
            auto* capsule = o->AddComponent<platform::CapsuleCollider>();
            capsule->radius = 0.3f;
            capsule->height = 1.8f;
            // Half the height of 1.8, which puts the bottom of the capsule at the object's origin,
            // on the floor.
            capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
        }
        o->AddComponent<characters::Humanoid>();
        return o;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kFrame);
    }
    float Width() const { return leaf->transform().localScale().x; }

    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* leaf = nullptr;
    DoorManager* manager = nullptr;
};

TEST_F(DoorTriggerTest, OpensWhileACharacterWalksThroughAndClosesBehindIt) {
    auto* walker = Character("customer", -3.0f)->GetComponent<platform::RigidBody>();
    Step();
    // At 2 units per second, 150 frames of 0.02 s last 3 s and carry the body 6 units, right
    // through the doorway and out the other side.
    walker->velocity = glm::vec3(0.0f, 0.0f, 2.0f);
    bool openedAhead = false, closedInside = false;
    float narrowest = Width();
    // From z = -3 to z = 3: the capsule (radius 0.3) overlaps the doorway for z in -1.3 .. 1.3.
    for (int i = 0; i < 150; ++i) {
        Step();
        const float z = walker->position().z;
        // The limits lie 0.05 to either side of the contact point at 1.3. A frame moves the body 2
        // * 0.02 = 0.04, so a report that comes one frame late is not counted as a failure.
        if (z < -1.35f && manager->IsOpen()) openedAhead = true;
        if (z > -1.25f && z < 1.25f && !manager->IsOpen()) closedInside = true;
        narrowest = std::min(narrowest, Width());
    }
    EXPECT_FALSE(openedAhead) << "opened before the character reached the doorway";
    EXPECT_FALSE(closedInside) << "closed on the character in the doorway";
    // The overlap is 2.6 units long and lasts 1.3 s, many times the leaf's duration of 0.1 s, so
    // the leaf has time to get close to fully open.
    EXPECT_NEAR(narrowest, kOpen.x, 0.05f) << "the leaf opened wide while it passed";
    ASSERT_GT(walker->position().z, 1.35f);
    EXPECT_FALSE(manager->IsOpen()) << "still open behind the character";
    // One second, ten times the leaf's duration, for it to settle at the closed width.
    Step(50);
    EXPECT_NEAR(Width(), kClosed.x, 1e-4f);
}

TEST_F(DoorTriggerTest, ACharacterWithoutABodyIsNotSeen) {
    // It stands in the middle of the doorway, so its position cannot be why the door stays shut;
    // it lacks both the rigid body and the capsule.
    Character("ghost", 0.0f, false);
    Step(5);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(Width(), kClosed.x);
}

TEST_F(DoorTriggerTest, ClosesWhenTheCharacterInTheDoorwayGoesBackToItsPool) {
    platform::SceneObject* customer = Character("customer", 0.0f);
    // Both characters overlap the volume from the start and have no velocity, so only deactivation
    // can take them out of it.
    platform::SceneObject* other = Character("other", 0.5f);
    Step(2);
    ASSERT_TRUE(manager->IsOpen());
    customer->SetActive(false);  // left the restaurant at the entrance
    Step(2);
    EXPECT_TRUE(manager->IsOpen()) << "another character still stands in the doorway";
    other->SetActive(false);
    Step(2);
    // In the fixture without a trigger, a deactivated character left the door open. With the
    // trigger wired, deactivating the last one must close it without another visit.
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(manager->NearbyHumanoids().empty());
}

}  // namespace
}  // namespace door_manager_test
}  // namespace bistro::customers
