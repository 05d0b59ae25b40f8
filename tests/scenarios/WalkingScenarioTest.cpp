// Whole walks on a small restaurant floor: the cook steered through the pointer as a
// player's finger would, and customers walking from the door into a serving line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/humanoids/HumanoidAnimator.h"
#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomersClasses.h"
#include "items/Formation_Grid.h"
#include "platform/input/Pointer.h"

namespace walking_scenario_test {

using namespace bistro;
using namespace bistro::platform;
using characters::Humanoid;
using characters::Movement_NavMesh;
using characters::Movement_NavMeshExtensions;
using test::DistSq;

namespace {

struct Footprint {
    std::string name;
    glm::vec2 min, max;  // x and z, metres
    // Horizontal distance from p to the footprint; 0 inside.
    float DistanceTo(glm::vec3 p) const {
        const float dx = std::max({min.x - p.x, 0.0f, p.x - max.x});
        const float dz = std::max({min.y - p.z, 0.0f, p.z - max.y});
        return std::sqrt(dx * dx + dz * dz);
    }
};

// A 12 x 12 m dining room: a long counter across the middle and two tables.
struct WalkingScenarioTest : test::HumanoidFixture {
    std::vector<Footprint> obstacles;

    WalkingScenarioTest() {
        customers::RegisterCustomersClasses();
        Floor(12, 12);
    }
    void Furniture(const std::string& name, glm::vec3 center, glm::vec2 size) {
        Obstacle(name, center, glm::vec3(size.x, 1.0f, size.y));
        obstacles.push_back({name, glm::vec2(center.x, center.z) - size * 0.5f,
                             glm::vec2(center.x, center.z) + size * 0.5f});
    }
    // The nearest any obstacle comes to p, and which one.
    std::pair<float, std::string> Clearance(glm::vec3 p) const {
        std::pair<float, std::string> best{1e9f, ""};
        for (const Footprint& f : obstacles) best = std::min(best, {f.DistanceTo(p), f.name});
        return best;
    }
};

TEST_F(WalkingScenarioTest, TheCookIsSteeredByAFingerAroundTheCounterAndStopsWhenItLifts) {
    Furniture("Counter", {0, 0, 0}, {8, 1});
    Furniture("TableA", {3, 0, -3.5f}, {1.2f, 1.2f});
    Furniture("TableB", {3, 0, 3.5f}, {1.2f, 1.2f});
    Surface();
    characters::DragInput* joystick = Joystick();
    characters::Humanoid_Player* cook = Player({-1.5f, 0, -4}, /*speed=*/4.0f);
    characters::HumanoidGraphic* model =
        ModelTemplate("Chef")->Get<characters::HumanoidGraphic>(false);
    cook->GetGraphicManager()->SetHumanoidGraphic(model);
    cook->sceneObject().AddComponent<characters::HumanoidAnimator>();
    Animator* animator = model->GetAnimator();
    characters::Movement_DirectionalNavMesh* movement = cook->GetMovement();
    Step();

    const float capsuleRadius = 0.3f;
    float closest = 1e9f;
    std::string closestTo;
    int frames = 0;
    auto frame = [&] {
        Step();
        ++frames;
        const auto [d, name] = Clearance(Pos(cook));
        if (d < closest) {
            closest = d;
            closestTo = name;
        }
        EXPECT_LE(std::max(std::abs(Pos(cook).x), std::abs(Pos(cook).z)), 6.0f) << "off the floor";
    };
    // Holds the finger where it is until `done` (checked each frame), at most `limit` frames.
    auto holdUntil = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    };

    // The finger goes down in the middle of the screen; each leg drags it a full joystick
    // radius (96 pixels on the 1920-pixel-high screen) from there.
    Pointer& pointer = Pointer::Of(app);
    const int finger = 0;
    const glm::vec2 anchor(540, 960);
    const float r = joystick->Radius();
    pointer.PointerDown(finger, anchor);
    frame();
    ASSERT_TRUE(joystick->IsDragging());
    EXPECT_FALSE(movement->IsMoving()) << "a press alone does not walk";

    // Up the screen is north (+z): straight into the counter, where the cook stops at its
    // edge however long the finger is held.
    pointer.PointerMove(finger, anchor + glm::vec2(0, r));
    holdUntil([] { return false; }, 100);
    EXPECT_NEAR(Pos(cook).x, -1.5f, 0.05f);
    EXPECT_LT(Pos(cook).z, -0.5f - capsuleRadius);
    EXPECT_GT(Pos(cook).z, -1.2f) << "it got as close as the counter lets it";
    EXPECT_TRUE(animator->GetBool("Running"));

    // To the side (west) past the counter's end, up past it, then east into the target.
    pointer.PointerMove(finger, anchor + glm::vec2(-r, 0));
    ASSERT_TRUE(holdUntil([&] { return Pos(cook).x < -5.0f; }, 200));
    pointer.PointerMove(finger, anchor + glm::vec2(0, r));
    ASSERT_TRUE(holdUntil([&] { return Pos(cook).z > 3.5f; }, 300));
    pointer.PointerMove(finger, anchor + glm::vec2(r, 0));
    ASSERT_TRUE(holdUntil([&] { return Pos(cook).x > 0.5f; }, 300));

    // The finger lifts: the cook stands still in that very frame.
    const glm::vec3 lastWalked = Pos(cook);
    pointer.PointerUp(finger, anchor + glm::vec2(r, 0));
    frame();
    EXPECT_EQ(Pos(cook), lastWalked);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(movement->MovementDirection(), glm::vec3(0.0f));
    EXPECT_FALSE(animator->GetBool("Running"));
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_EQ(Pos(cook), lastWalked);

    // In the target area between the counter and the far table, having gone round.
    const glm::vec3 end = Pos(cook);
    EXPECT_GT(end.x, 0.5f);
    EXPECT_LT(end.x, 0.7f);
    EXPECT_NEAR(end.z, 3.5f, 0.15f);
    EXPECT_GE(closest, capsuleRadius) << "the cook's body entered " << closestTo;
    EXPECT_LT(frames, 600);
}

TEST_F(WalkingScenarioTest, CustomersWalkFromTheDoorIntoTheLineAndStandExactlyOnTheirSlots) {
    Furniture("ServingTable", {0, 0, 3}, {4, 1});
    Furniture("DiningTable", {-2.5f, 0, -1.6f}, {1.5f, 1.5f});  // across the way from the door
    Surface();

    // A line of four slots 1.2 m apart, its head (slot 0) at the serving table.
    SceneObject* queueObject = scene.CreateObject("Queue");
    SceneObject* line = scene.CreateObject("Line");
    line->transform().SetEulerAngles(glm::vec3(0, 180, 0));
    auto* grid = line->AddComponentWith<items::Formation_Grid>([](items::Formation_Grid& g) {
        g.gridSize = {1, 4};
        g.cellSize = glm::vec3(1, 1, 1.2f);
    });
    auto* queue = queueObject->AddComponentWith<customers::CustomerQueue>(
        [&](customers::CustomerQueue& q) { q.customerFormation = Ref<items::Formation>(grid); });
    ASSERT_NEAR(queue->GetCustomerForward().z, 1.2f, 1e-5f) << "the line faces the table";

    const glm::vec3 door(-5, 0, -5);
    struct Walk {
        Movement_NavMesh* movement;
        Humanoid* customer;
        glm::vec3 slot;
        SequenceHandle handle;
        int endedAt = -1;
    };
    std::vector<Walk> walks;
    auto arrive = [&](const std::string& name) {
        Movement_NavMesh* m = Walker(name, door);
        Humanoid* h = m->GetComponent<Humanoid>();
        const glm::vec3 slot = queue->GetCustomerPosition(h);
        EXPECT_FALSE(queue->IsCustomerStandingInQueue(h));
        SequenceHandle s = h->StartSequence(Movement_NavMeshExtensions::MoveToPosition(m, slot));
        walks.push_back({m, h, slot, s});
    };

    arrive("Customer 1");
    int frame = 0;
    float closest = 1e9f;
    for (; frame < 800; ++frame) {
        if (frame == 40) arrive("Customer 2");  // the next one comes in a little later
        Step();
        bool allDone = true;
        for (Walk& w : walks) {
            closest = std::min(closest, Clearance(Pos(w.movement)).first);
            if (w.endedAt < 0 && !app.sequences().IsRunning(w.handle)) {
                w.endedAt = frame;
                // The walk ends exactly on the slot, never short of it.
                EXPECT_LT(DistSq(Pos(w.movement), w.slot), 1e-10f)
                    << w.customer->sceneObject().name();
                EXPECT_TRUE(queue->IsCustomerStandingInQueue(w.customer));
                EXPECT_FALSE(w.movement->IsMoving());
            }
            allDone = allDone && w.endedAt >= 0;
        }
        if (walks.size() == 2 && allDone) break;
    }
    ASSERT_EQ(walks.size(), 2u);
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.customer->sceneObject().name());
        EXPECT_GE(w.endedAt, 0) << "still walking";
        EXPECT_EQ(queue->GetCustomerIndex(w.customer), &w == &walks[0] ? 0 : 1);
    }
    EXPECT_EQ(walks[0].slot, grid->GetWorldPosition(0));
    EXPECT_EQ(walks[1].slot, grid->GetWorldPosition(1));
    EXPECT_GE(closest, 0.3f) << "a customer walked into the furniture";

    // They stay put in line.
    Step(50);
    for (const Walk& w : walks) EXPECT_LT(DistSq(Pos(w.movement), w.slot), 1e-10f);
}

}  // namespace

}  // namespace walking_scenario_test
