// The entrance door of the shipped world 1, booted from the real data folder: customers
// appear in its doorway and walk in, so it must open for them and close behind them.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "customers/DoorManager.h"
#include "customers/DoorPart.h"
#include "customers/Humanoid_Customer.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/World1Boot.h"

namespace entrance_door_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kDt = 0.02f;

struct EntranceDoorTest : ::testing::Test {
    Application app{bistro::test::ShippedDataConfig()};

    std::vector<customers::Humanoid_Customer*> Customers() const {
        return app.FindObjectsOfType<customers::Humanoid_Customer>();
    }
};

TEST_F(EntranceDoorTest, OpensForTheFirstCustomerAndClosesOnceItHasWalkedIn) {
    ASSERT_TRUE(bistro::test::BootWorld1(app, kDt));
    auto* door = app.FindObjectOfType<customers::DoorManager>();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->parts.size(), 2u);
    const customers::DoorPart* leaf = door->parts[0].Get();
    ASSERT_NE(leaf, nullptr);
    const auto width = [&] { return leaf->content.Get()->transform().localScale().x; };
    EXPECT_FALSE(door->IsOpen()) << "nobody at the door yet";

    // The first customer is sent on the first frames of the world.
    int frame = 0;
    for (; frame < 100 && Customers().empty(); ++frame) app.Frame(kDt);
    ASSERT_FALSE(Customers().empty()) << "no customer came";
    customers::Humanoid_Customer* first = Customers().front();
    const glm::vec3 appeared = first->transform().position();
    app.Frame(kDt);
    EXPECT_TRUE(door->IsOpen()) << "a customer stands in the doorway";
    for (int i = 0; i < 25; ++i) app.Frame(kDt);
    EXPECT_NEAR(width(), leaf->openScale.x, 0.05f) << "the leaves slid open";

    // It walks in; the door shuts behind it (between two customers, since they are sent 2 s
    // apart and each clears the doorway in about a second).
    bool closed = false;
    for (int i = 0; i < static_cast<int>(4 / kDt) && !closed; ++i) {
        app.Frame(kDt);
        closed = !door->IsOpen();
    }
    EXPECT_TRUE(closed) << "the door never closed";
    EXPECT_GT(glm::distance(first->transform().position(), appeared), 1.5f)
        << "the door closed on a customer who had not walked in";
    EXPECT_EQ(leaf->TargetScale(), leaf->closedScale);
}

}  // namespace

}  // namespace entrance_door_test
