// The all-customer: takes every serving of its dish it can get, holding the regulars off,
// and pays double at its seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DiningFixture.h"

namespace all_customer_test {

using namespace bistro;
using namespace bistro::customers;
using namespace bistro::customers::test;

namespace {

using AllCustomerTest = DiningFixture;

// Covers a table with ten or more servings, following one customer from the line to its meal, its
// payment and its being switched off.
TEST_F(AllCustomerTest, TenOrMoreServingsMakeItLeaveAtOnceAndItPaysDoubleAtItsSeat) {
    Stock(burgerTable, 12);
    std::vector<std::string> events;
    auto checkedOut = Humanoid_Customer::CheckedOut().Connect(
        [&](Humanoid_Customer*) { events.push_back("CheckedOut"); });
    auto finished = Humanoid_Customer::Finished().Connect(
        [&](Humanoid_Customer*) { events.push_back("Finished"); });
    Humanoid_Customer* customer = Spawn(allTemplate, Order({{burger, 1}}));
    int firstDishes = 0;
    // Twelve servings must raise this once, not once per serving, so the handler counts instead of
    // setting a flag.
    auto got = customer->GotFirstDish.Connect([&](Humanoid_Customer* c) {
        EXPECT_EQ(c, customer);
        ++firstDishes;
    });

    ASSERT_GT(
        StepUntil([&] { return burgerTable->queue->IsCustomerStandingInQueue(customer); }, 600), 0);
    EXPECT_EQ(customer->Popup()->Text(), "All");
    const int frames = StepUntil([&] { return IsIn<CustomerState_Eat_All>(customer); }, 400);
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, 10) << "with ten or more it does not wait out its patience";
    EXPECT_EQ(customer->ItemHolder()->TotalItemCount(), 12);
    // Taking the whole batch also ends its hold on the table: the flag that keeps regulars back is
    // down and the line is empty by the time it is in its eating state.
    EXPECT_FALSE(burgerTable->itemHolder->HasItem());
    EXPECT_FALSE(burgerTable->IsAllCustomerPresent);
    EXPECT_TRUE(burgerTable->queue->PendingCustomers.empty());
    EXPECT_EQ(firstDishes, 1);

    ASSERT_GT(StepUntil([&] { return events.size() == 2; }, 3000), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"CheckedOut", "Finished"}));
    // Twelve servings at 5 coins make 60, doubled to 120, and all of it lies at the seat.
    EXPECT_EQ(seats[0]->resourceManager->GetResourceCount(&cash), 2 * 12 * 5);
    EXPECT_FALSE(seats[0]->ItemHolder()->HasItem()) << "no dirty plates are left";
    EXPECT_TRUE(seats[0]->IsAvailable());
    EXPECT_EQ(registerCash->GetResourceCount(&cash), 0) << "it never visits the register";
    EXPECT_TRUE(reg->queue->PendingCustomers.empty());
    EXPECT_FALSE(customer->sceneObject().activeSelf());
}

struct Patience {
    float restockAfter;  // seconds after the first batch; negative: never
    int expectedDishes;
    float expectedStay;  // seconds from the first batch to leaving the table
};

class AllCustomerPatienceTest : public DiningFixture,
                                public ::testing::WithParamInterface<Patience> {};

TEST_P(AllCustomerPatienceTest, ASmallBatchMakesItWaitWhileTheRegularsBehindItTakeNothing) {
    const Patience p = GetParam();
    Humanoid_Customer* all = Spawn(allTemplate, Order({{burger, 1}}));
    ASSERT_GT(StepUntil([&] { return burgerTable->queue->IsCustomerStandingInQueue(all); }, 600),
              0);
    // The regular is sent only once the all-customer stands in line, which fixes the order and
    // puts the regular at index 1.
    Humanoid_Customer* regular = Spawn(regularTemplate, Order({{burger, 1}}));
    ASSERT_GT(
        StepUntil([&] { return burgerTable->queue->IsCustomerStandingInQueue(regular); }, 600), 0);
    EXPECT_EQ(burgerTable->queue->GetCustomerIndex(regular), 1);

    // Stocked only with both standing in line, so the regular could take a serving if nothing held
    // it back. Three is below ten, so the all-customer takes them and stays.
    Stock(burgerTable, 3);
    ASSERT_GT(StepUntil([&] { return all->ItemHolder()->TotalItemCount() == 3; }, 50), 0);
    const float batchAt = Now();
    bool restocked = false;
    const int frames = StepUntil(
        [&] {
            // The flag limits the restock to a single serving; with a negative restockAfter the
            // branch is never entered and patience alone ends the stay.
            if (!restocked && p.restockAfter >= 0 && Now() - batchAt >= p.restockAfter) {
                restocked = true;
                Stock(burgerTable, 1);
            }
            // Sits inside the condition so that it is checked throughout the wait, not just at its
            // end.
            EXPECT_FALSE(regular->ItemHolder()->HasItem())
                << "a regular took a serving beside the all-customer";
            return !IsIn<CustomerState_GetDishes_All>(all);
        },
        1000);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(Now() - batchAt, p.expectedStay, 0.15f);
    EXPECT_EQ(all->ItemHolder()->TotalItemCount(), p.expectedDishes);
    EXPECT_FALSE(burgerTable->IsAllCustomerPresent);

    // Once it has gone the regulars are served again.
    Stock(burgerTable, 1);
    EXPECT_GT(StepUntil([&] { return regular->ItemHolder()->HasItem(); }, 50), 0);
}

// With the 0.15 s tolerance the first row must leave 4.95 to 5.25 s after the batch with 3 dishes.
// The second gets one more at 2 s and must leave by 2.25 s with 4, far short of the full wait.
INSTANTIATE_TEST_SUITE_P(Batches, AllCustomerPatienceTest,
                         ::testing::Values(Patience{-1.0f, 3, 5.1f},  // patience runs out
                                           Patience{2.0f, 4,
                                                    2.1f}));  // a second batch ends the wait

}  // namespace

}  // namespace all_customer_test
