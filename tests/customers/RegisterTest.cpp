// The register serving its line of paying customers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "customers/DiningFixture.h"
#include "frame/events/GameEvent.h"

namespace register_test {

using namespace bistro;
using namespace bistro::customers;
using namespace bistro::customers::test;

namespace {

class CheckoutEvent : public frame::GameEvent {
public:
    bool runOnce() const override { return false; }
};

// Customers that start their life at the register line, each with one burger to pay for
// (5 + 1 extra).
struct RegisterTest : DiningFixture {
    Humanoid_Customer* payerTemplate = nullptr;
    std::vector<float> checkouts;
    platform::EventConnection counting;

    RegisterTest() {
        platform::SceneObject* o = CustomerBody("Payer");
        auto* checkout =
            o->AddComponentWith<CustomerState_Checkout>([&](CustomerState_Checkout& s) {
                s.cash = &cash;
                s.extraPaymentPerDish = 1;
            });
        payerTemplate = Finish(o, checkout);
        counting = reg->CustomerCheckedOut.Connect([this] { checkouts.push_back(Now()); });
    }
    Humanoid_Customer* Payer(glm::vec3 at) {
        return Spawn(payerTemplate, Order({{burger, 1}}), at);
    }
    bool AllStanding(const std::vector<Humanoid_Customer*>& customers) {
        for (Humanoid_Customer* c : customers) {
            if (!reg->queue->IsCustomerStandingInQueue(c)) return false;
        }
        return true;
    }
};

TEST_F(RegisterTest, PlayerAndCashierTogetherStillServeOneCustomerPerInterval) {
    auto& withPlayer = app.assets().Create<CheckoutEvent>("CheckedOutWithPlayer");
    reg->onCheckedOutWithPlayer = &withPlayer;
    int withPlayerCount = 0;
    auto listen = withPlayer.Connect([&] { ++withPlayerCount; });

    const glm::vec3 near = reg->transform().position() + glm::vec3(-1, 0, -2);
    std::vector<Humanoid_Customer*> line = {Payer(near), Payer(near + glm::vec3(-1, 0, 0)),
                                            Payer(near + glm::vec3(-2, 0, 0))};
    ASSERT_GT(StepUntil([&] { return AllStanding(line); }, 600), 0);
    Step(100);
    EXPECT_TRUE(checkouts.empty()) << "nobody serves: the timer does not run";

    reg->PlayerEntered(nullptr);
    reg->SetIsCashierPresent(true);
    EXPECT_TRUE(reg->IsRunning());
    const float start = Now();
    ASSERT_GT(StepUntil([&] { return checkouts.size() == 3; }, 400), 0);
    for (std::size_t i = 0; i < checkouts.size(); ++i) {
        // An interval may end a frame late.
        const float n = static_cast<float>(i + 1);
        EXPECT_NEAR(checkouts[i] - start, n, 0.025f * n) << i;
    }
    EXPECT_EQ(registerCash->GetResourceCount(&cash), 3 * 6);
    EXPECT_EQ(withPlayerCount, 3);

    // The cashier alone keeps serving, without the player's event.
    reg->PlayerLeft(nullptr);
    EXPECT_FALSE(reg->IsPlayerPresent());
    Humanoid_Customer* late = Payer(near);
    ASSERT_GT(StepUntil([&] { return checkouts.size() == 4; }, 400), 0);
    EXPECT_EQ(withPlayerCount, 3);
    EXPECT_FALSE(reg->queue->IsCustomerStandingInQueue(late));
}

TEST_F(RegisterTest, AHeadCustomerStillWalkingCostsAWholeInterval) {
    reg->SetIsPlayerPresent(true);
    const float start = Now();
    Humanoid_Customer* walker = Payer(entrance);
    float arrived = -1.0f;
    ASSERT_GT(StepUntil(
                  [&] {
                      if (arrived < 0 && reg->queue->IsCustomerStandingInQueue(walker))
                          arrived = Now();
                      return !checkouts.empty();
                  },
                  800),
              0);
    ASSERT_GT(arrived, start + 1.0f) << "the walk must span at least one interval";
    // Served at an interval boundary after arriving: the intervals that ended while it
    // walked were spent, and its arrival neither paid at once nor restarted the timer.
    const float intervals = std::round(checkouts[0] - start);
    EXPECT_GE(intervals, 2.0f);
    EXPECT_NEAR(checkouts[0] - start, intervals, 0.025f * intervals);
    EXPECT_GE(checkouts[0], arrived);
    EXPECT_LE(checkouts[0] - arrived, 1.05f);
}

// The line moves up while a customer is still walking to it, and the one who joins behind
// it stands on the slot it was first given before it gets there. Heading for that slot,
// it would push against the one standing on it for good, and nobody would pay again.
TEST_F(RegisterTest, ACustomerWhoseSlotMovesUpOnTheWayStandsOnItsNewSlotAndPays) {
    const glm::vec3 head = reg->queue->customerFormation->GetWorldPosition(0);
    const glm::vec3 second = reg->queue->customerFormation->GetWorldPosition(1);
    std::vector<Humanoid_Customer*> paid;
    platform::EventConnection order =
        Humanoid_Customer::CheckedOut().Connect([&](Humanoid_Customer* c) { paid.push_back(c); });

    Humanoid_Customer* first = Payer(head + glm::vec3(-0.5f, 0, 0));
    ASSERT_GT(StepUntil([&] { return AllStanding({first}); }, 200), 0);
    Humanoid_Customer* far = Payer(entrance);  // the second slot, some 11 m away
    Step(5);
    ASSERT_EQ(reg->queue->GetCustomerIndex(far), 1);
    reg->SetIsPlayerPresent(true);
    ASSERT_GT(StepUntil([&] { return paid.size() == 1; }, 100), 0);
    reg->SetIsPlayerPresent(false);
    Humanoid_Customer* near = Payer(second + glm::vec3(0.6f, 0, -0.3f));
    ASSERT_GT(StepUntil([&] { return AllStanding({near}); }, 200), 0);
    ASSERT_FALSE(reg->queue->IsCustomerStandingInQueue(far)) << "still on its way";

    const auto bothInLine = [&] { return AllStanding({far, near}); };
    ASSERT_GT(StepUntil(bothInLine, 600), 0)
        << "the walker at (" << Pos(far).x << ", " << Pos(far).z << ")";
    EXPECT_LT(glm::distance(Pos(far), head), CustomerQueue::kStandingDistance);
    reg->SetIsPlayerPresent(true);
    ASSERT_GT(StepUntil([&] { return paid.size() == 3; }, 200), 0);
    EXPECT_EQ(paid, (std::vector<Humanoid_Customer*>{first, far, near}));
}

}  // namespace

}  // namespace register_test
