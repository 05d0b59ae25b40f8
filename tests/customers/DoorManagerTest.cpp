#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "characters/humanoids/Humanoid.h"
#include "customers/DoorManager.h"
#include "customers/DoorPart.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {
namespace {

constexpr float kFrame = 0.02f;
const glm::vec3 kClosed{1.0f, 1.0f, 1.0f};
const glm::vec3 kOpen{0.1f, 1.0f, 1.0f};

class DoorManagerTest : public ::testing::Test {
protected:
    DoorManagerTest() {
        platform::SceneObject* door = scene.CreateObject("door");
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
    EXPECT_EQ(parts[0]->TargetScale(), kClosed);

    manager->HumanoidEntered(a);
    manager->HumanoidEntered(a);  // still one entry
    manager->HumanoidEntered(b);
    EXPECT_TRUE(manager->IsOpen());
    EXPECT_EQ(manager->NearbyHumanoids().size(), 2u);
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
    const float covered = (kClosed.x - Width(0)) / (kClosed.x - kOpen.x);
    EXPECT_GT(covered, 0.4f);
    EXPECT_LT(covered, 0.8f);
    EXPECT_FLOAT_EQ(Width(0), Width(1));
    EXPECT_EQ(leaves[0]->transform().localScale().y, 1.0f);
    float previous = Width(0);
    for (int i = 0; i < 100; ++i) {
        Step();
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
    EXPECT_TRUE(manager->IsOpen());
    manager->HumanoidEntered(b);
    manager->HumanoidExited(b);
    EXPECT_FALSE(manager->IsOpen());
}

}  // namespace
}  // namespace bistro::customers
