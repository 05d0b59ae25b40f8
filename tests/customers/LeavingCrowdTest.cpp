// Many customers walking out at once: they all head for the one entrance point, and every
// one of them must still get out and back to its pool.
#include <gtest/gtest.h>

#include <vector>

#include "customers/DiningFixture.h"

namespace leaving_crowd_test {

using namespace bistro;
using namespace bistro::customers;
using namespace bistro::customers::test;

namespace {

using LeavingCrowdTest = DiningFixture;

TEST_F(LeavingCrowdTest, ABunchOfLeaversAllGetOutThroughTheOneEntrance) {
    constexpr int kLeavers = 16;
    std::vector<Humanoid_Customer*> leavers;
    for (int i = 0; i < kLeavers; ++i) {
        // A loose group across the room, all setting off in the same frame.
        const glm::vec3 at(-4.0f + static_cast<float>(i % 4) * 1.5f, 0.0f,
                           -3.0f + static_cast<float>(i / 4) * 1.5f);
        Humanoid_Customer* c = Spawn(allTemplate, Order({{burger, 1}}));
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->Movement(), nullptr);
        c->Movement()->TeleportToPosition(at);
        leavers.push_back(c);
    }
    Step(2);  // on the mesh and standing
    int finished = 0;
    auto counting = Humanoid_Customer::Finished().Connect([&](Humanoid_Customer*) { ++finished; });
    for (Humanoid_Customer* c : leavers) {
        auto* checkout = c->GetComponent<CustomerState_Checkout_All>();
        ASSERT_NE(checkout, nullptr);
        c->StateMachine()->SetCurrentState(checkout);
    }
    // The farthest is some 9 m out at walking pace: a minute is ample for all of them.
    for (int frame = 0; frame < 3000 && finished < kLeavers; ++frame) Step();
    EXPECT_EQ(finished, kLeavers) << "leavers jammed around the entrance";
    for (Humanoid_Customer* c : leavers) {
        EXPECT_FALSE(c->sceneObject().activeSelf()) << c->sceneObject().name();
        EXPECT_LT(glm::distance(Pos(c), entrance), 1.5f) << c->sceneObject().name();
    }
}

}  // namespace

}  // namespace leaving_crowd_test
