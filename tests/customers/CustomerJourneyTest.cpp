// Customers from the entrance to the pool in the small restaurant of DiningFixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DiningFixture.h"

namespace customer_journey_test {

using namespace bistro;
using namespace bistro::customers;
using namespace bistro::customers::test;

namespace {

// One order and what it must bring in. expectedPay is the price of the servings plus one coin for
// each serving: 2 and 2 give 10 + 14 + 4 = 28.
struct Journey {
    int burgers;  // servings of the 5-coin dish
    int fries;    // servings of the 7-coin dish
    int expectedPay;
};

class RegularCustomerJourneyTest : public DiningFixture,
                                   public ::testing::WithParamInterface<Journey> {};

// The popup's counts, one table after the other.
std::vector<std::string> Counts(const std::vector<int>& counts) {
    // Each count runs from 0 up to n, so n + 1 texts: {2, 2} gives 0/2, 1/2, 2/2, 0/2, 1/2, 2/2.
    std::vector<std::string> texts;
    for (int n : counts) {
        for (int i = 0; i <= n; ++i) texts.push_back(std::to_string(i) + "/" + std::to_string(n));
    }
    return texts;
}

// Follows one customer frame by frame and checks the seat at two moments, when the animator's Eat
// turns on and when it turns off. The rest is checked after both events have come.
TEST_P(RegularCustomerJourneyTest, CollectsEatsPaysAndReturnsToItsPool) {
    const Journey journey = GetParam();
    std::vector<std::pair<items::DishInfo*, int>> wanted;
    std::vector<int> counts;
    // The comma puts both pushes under the if, so a dish with no servings is in neither list and
    // the two lists stay in step.
    if (journey.burgers > 0)
        wanted.emplace_back(burger, journey.burgers), counts.push_back(journey.burgers);
    if (journey.fries > 0)
        wanted.emplace_back(fries, journey.fries), counts.push_back(journey.fries);
    const int dishes = journey.burgers + journey.fries;
    Stock(burgerTable, journey.burgers);
    Stock(friesTable, journey.fries);
    reg->SetIsPlayerPresent(true);

    std::vector<std::string> events;
    // Read inside the handler, to show that the whole pay lies at the register by the time
    // CheckedOut is raised; a read after the loop could not tell the order.
    int cashWhenCheckedOut = -1;
    auto checkedOut = Humanoid_Customer::CheckedOut().Connect([&](Humanoid_Customer*) {
        events.push_back("CheckedOut");
        cashWhenCheckedOut = registerCash->GetResourceCount(&cash);
    });
    auto finished = Humanoid_Customer::Finished().Connect(
        [&](Humanoid_Customer*) { events.push_back("Finished"); });

    Humanoid_Customer* customer = Spawn(regularTemplate, Order(wanted));
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(customer, regularTemplate);
    EXPECT_TRUE(IsIn<CustomerState_GetDishes>(customer));
    EXPECT_LT(glm::distance(Pos(customer), entrance), 1e-3f);
    ASSERT_NE(AnimatorOf(customer), nullptr) << "a model was drawn from the list";
    CustomerPopup* popup = customer->Popup();
    ASSERT_NE(popup, nullptr);

    // Every count written while collecting; the last of one table and the first of the next
    // are written in the same frame.
    std::vector<std::string> texts = {popup->Text()};  // written as it was created
    // The same popup shows other things once the dishes are collected, so texts count only while
    // the customer is in its collecting state.
    auto counting = popup->TextChanged.Connect([&](const std::string& text) {
        if (IsIn<CustomerState_GetDishes>(customer)) texts.push_back(text);
    });
    // Negative means not seen yet; the loop uses this to act once on each change of Eat.
    float eatStart = -1.0f, eatEnd = -1.0f;
    int dirtyWhenDone = -1;
    // Ends at the second event. The 8000 frames bound the run of a customer that gets stuck, which
    // then fails the checks after the loop.
    for (int frame = 0; frame < 8000 && events.size() < 2; ++frame) {
        Step();
        platform::Animator* animator = AnimatorOf(customer);
        if (!animator) continue;
        if (eatStart < 0 && animator->GetBool("Eat")) {
            eatStart = Now();
            EXPECT_TRUE(animator->GetBool("Sit"));
            EXPECT_EQ(seats[0]->Customer(), customer) << "the first free seat is reserved";
            EXPECT_FALSE(seats[0]->IsAvailable());
            DiningSeat* free = nullptr;
            EXPECT_TRUE(seatProvider->TryGetEmptySeat(free));
            EXPECT_EQ(free, seats[1]);
            EXPECT_EQ(popup->Icon(), "HungryIcon");
            EXPECT_FALSE(popup->text->sceneObject().activeSelf())
                << "no text under the hungry icon";
            EXPECT_EQ(seats[0]->graphics->transform().localPosition(), glm::vec3(0, 0, 0.5f))
                << "chair pulled out";
            EXPECT_EQ(seats[0]->ItemHolder()->TotalItemCount(), dishes)
                << "all dishes are on the plate";
        }
        // The first fall of Eat ends the whole meal, not one dish. The plates are counted in this
        // same frame, to show that they are already there.
        if (eatStart >= 0 && eatEnd < 0 && !animator->GetBool("Eat")) {
            eatEnd = Now();
            dirtyWhenDone = seats[0]->ItemHolder()->GetUsableItemCount(plate);
        }
    }

    EXPECT_EQ(texts, Counts(counts));
    ASSERT_GE(eatEnd, 0.0f) << "never finished eating";
    // 2.5 s a dish; each wait may end up to a frame late.
    EXPECT_GE(eatEnd - eatStart, 2.5f * static_cast<float>(dishes) - 0.03f);
    // For 4 dishes the meal must last 9.97 to 10.1 s. The allowance above grows with the dishes
    // because each one has a wait that can run late.
    EXPECT_LE(eatEnd - eatStart, (2.5f + 0.025f) * static_cast<float>(dishes));
    EXPECT_EQ(dirtyWhenDone, dishes);
    EXPECT_EQ(seats[0]->ItemHolder()->UsableItemCount(), dishes) << "only dirty plates are left";
    EXPECT_EQ(seats[0]->resourceManager->GetResourceCount(&cash), 3) << "the tip";
    EXPECT_EQ(seats[0]->graphics->transform().localPosition(), glm::vec3(0.0f))
        << "chair pushed back";

    ASSERT_EQ(events, (std::vector<std::string>{"CheckedOut", "Finished"}));
    EXPECT_EQ(cashWhenCheckedOut, journey.expectedPay);
    EXPECT_EQ(registerCash->GetResourceCount(&cash), journey.expectedPay);
    EXPECT_FALSE(customer->sceneObject().activeSelf());
    EXPECT_LT(glm::distance(Pos(customer), entrance), 0.1f) << "it left through the entrance";
    EXPECT_TRUE(reg->queue->PendingCustomers.empty());
    EXPECT_TRUE(burgerTable->queue->PendingCustomers.empty());
    EXPECT_TRUE(friesTable->queue->PendingCustomers.empty());
    EXPECT_FALSE(customer->ItemHolder()->HasItem());

    // The seat stays dirty, and is not offered, until its plates are collected.
    EXPECT_EQ(seats[0]->Customer(), nullptr);
    EXPECT_EQ(seatProvider->GetDirtySeats(), std::vector<DiningSeat*>{seats[0]});
    DiningSeat* free = nullptr;
    ASSERT_TRUE(seatProvider->TryGetEmptySeat(free));
    EXPECT_EQ(free, seats[1]);

    // The customer is already inactive here. It is asked whether it is free after one more frame,
    // and the next spawn must then reuse the same object instead of making another.
    Step();
    EXPECT_TRUE(customer->IsFree());
    EXPECT_EQ(Spawn(regularTemplate, Order({{burger, 1}})), customer)
        << "the pool hands it out again";
}

INSTANTIATE_TEST_SUITE_P(Orders, RegularCustomerJourneyTest,
                         ::testing::Values(Journey{2, 2, 5 * 2 + 7 * 2 + 4},
                                           Journey{4, 4, 5 * 4 + 7 * 4 + 8},
                                           Journey{3, 0, 5 * 3 + 3}));

using CustomerWaitingTest = DiningFixture;

// The order names the burger first, and its table is inactive. The customer must stay at the
// entrance in its collecting state even though the fries are ready.
TEST_F(CustomerWaitingTest, WaitsForALockedDishTableAndGoesOnceItOpens) {
    burgerTable->sceneObject().SetActive(false);
    Stock(friesTable, 1);
    Humanoid_Customer* customer = Spawn(regularTemplate, Order({{burger, 1}, {fries, 1}}));
    Step(150);
    EXPECT_TRUE(IsIn<CustomerState_GetDishes>(customer));
    EXPECT_TRUE(burgerTable->queue->PendingCustomers.empty());
    EXPECT_TRUE(friesTable->queue->PendingCustomers.empty())
        << "it does not skip ahead to the next dish";
    EXPECT_EQ(customer->Popup()->Text(), "0/1");
    EXPECT_LT(glm::distance(Pos(customer), entrance), 1e-3f);

    // The test does not touch the customer: switching the table on and stocking it must be enough
    // to get it going.
    burgerTable->sceneObject().SetActive(true);
    Stock(burgerTable, 1);
    const int frames = StepUntil([&] { return IsIn<CustomerState_Eat>(customer); }, 1000);
    EXPECT_GT(frames, 0) << "it collected both dishes once the table opened";
    EXPECT_EQ(customer->ItemHolder()->TotalItemCount(), 2);
}

// Two regulars share one table. Which of them takes the first serving is left open; the test pins
// just the end result.
TEST_F(CustomerWaitingTest, RegularsInLineTakeServingsAsTheyAppear) {
    Humanoid_Customer* first = Spawn(regularTemplate, Order({{burger, 2}}));
    Humanoid_Customer* second =
        Spawn(regularTemplate, Order({{burger, 1}}), entrance + glm::vec3(0, 0, 1.5f));
    ASSERT_GT(StepUntil(
                  [&] {
                      return burgerTable->queue->IsCustomerStandingInQueue(first) &&
                             burgerTable->queue->IsCustomerStandingInQueue(second);
                  },
                  600),
              0);
    // Both stand at an empty table for a while first, so the servings below are sure to appear
    // after they have lined up.
    Step(20);
    EXPECT_EQ(first->ItemHolder()->TotalItemCount() + second->ItemHolder()->TotalItemCount(), 0);

    Stock(burgerTable, 3);
    ASSERT_GT(
        StepUntil([&] { return IsIn<CustomerState_Eat>(first) && IsIn<CustomerState_Eat>(second); },
                  200),
        0);
    EXPECT_EQ(first->ItemHolder()->TotalItemCount(), 2);
    EXPECT_EQ(second->ItemHolder()->TotalItemCount(), 1);
    EXPECT_FALSE(burgerTable->itemHolder->HasItem());
}

TEST_F(CustomerWaitingTest, WithEverySeatTakenItWaitsWithItsDishesAndSitsWhenOneFrees) {
    // Both seats held by someone else (the template stands in for the other diners).
    seats[0]->SetCustomer(regularTemplate);
    seats[1]->SetCustomer(regularTemplate);
    Stock(burgerTable, 1);
    reg->SetIsPlayerPresent(true);
    Humanoid_Customer* customer = Spawn(regularTemplate, Order({{burger, 1}}));
    // The eating state begins before there is a seat: the customer enters it with its dishes and
    // waits there for one, so being in this state does not mean that it sits.
    ASSERT_GT(StepUntil([&] { return IsIn<CustomerState_Eat>(customer); }, 1000), 0);
    Step(300);
    EXPECT_TRUE(IsIn<CustomerState_Eat>(customer)) << "no seat: it neither eats nor leaves";
    EXPECT_EQ(customer->ItemHolder()->TotalItemCount(), 1) << "it keeps its dish";
    EXPECT_FALSE(AnimatorOf(customer)->GetBool("Sit"));
    EXPECT_EQ(registerCash->GetResourceCount(&cash), 0);

    seats[1]->SetCustomer(nullptr);
    ASSERT_GT(StepUntil([&] { return AnimatorOf(customer)->GetBool("Eat"); }, 1000), 0);
    EXPECT_EQ(seats[1]->Customer(), customer);
    EXPECT_EQ(seats[0]->Customer(), regularTemplate) << "the taken seat was left alone";
    EXPECT_GT(StepUntil([&] { return registerCash->GetResourceCount(&cash) > 0; }, 3000), 0)
        << "it went on to pay";
}

// Finish is called in three situations and checked before any further frame is stepped, so the
// line, the flag and the seat must be given up within the call itself.
TEST_F(CustomerWaitingTest, FinishingMidStateGivesUpTheLineTheTableAndTheSeat) {
    int finished = 0;
    auto counting = Humanoid_Customer::Finished().Connect([&](Humanoid_Customer*) { ++finished; });

    // A regular waiting in an empty line.
    Humanoid_Customer* waiting = Spawn(regularTemplate, Order({{burger, 1}}));
    ASSERT_GT(
        StepUntil([&] { return burgerTable->queue->IsCustomerStandingInQueue(waiting); }, 600), 0);
    waiting->Finish();
    EXPECT_TRUE(burgerTable->queue->PendingCustomers.empty());
    EXPECT_FALSE(waiting->sceneObject().activeSelf());
    EXPECT_EQ(waiting->StateMachine()->CurrentState(), nullptr);

    // An all-customer waiting out its patience at the fries table.
    Humanoid_Customer* all = Spawn(allTemplate, Order({{fries, 1}}));
    ASSERT_GT(StepUntil([&] { return friesTable->queue->IsCustomerStandingInQueue(all); }, 600), 0);
    Stock(friesTable, 1);
    // One serving is below ten, so after these frames the all-customer still waits at the table
    // with its flag up. The assert matters: with the flag already down, the check after Finish
    // would prove nothing.
    Step(30);
    ASSERT_TRUE(friesTable->IsAllCustomerPresent);
    all->Finish();
    EXPECT_FALSE(friesTable->IsAllCustomerPresent) << "regulars would never be served again";
    EXPECT_TRUE(friesTable->queue->PendingCustomers.empty());

    // A regular on its way to the seat it reserved.
    Stock(burgerTable, 1);
    Humanoid_Customer* hungry = Spawn(regularTemplate, Order({{burger, 1}}));
    // The seat is reserved before the customer arrives at it, so Finish here must clear a
    // reservation, not a seated diner.
    ASSERT_GT(StepUntil([&] { return seats[0]->Customer() == hungry; }, 600), 0);
    hungry->Finish();
    EXPECT_EQ(seats[0]->Customer(), nullptr);
    // One Finished event for each of the three, none missing or doubled.
    EXPECT_EQ(finished, 3);

    // Nothing of theirs runs on: the frames after change nothing.
    Step(100);
    // A routine still running after Finish could rejoin the line or reserve the seat again, which
    // these late checks would catch.
    EXPECT_TRUE(burgerTable->queue->PendingCustomers.empty());
    EXPECT_TRUE(seats[0]->IsAvailable());
    EXPECT_EQ(seats[0]->Customer(), nullptr);
}

}  // namespace

}  // namespace customer_journey_test
