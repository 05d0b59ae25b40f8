/*
 * Exercises the waiting line and the arithmetic of an order. Asking the queue for a position is
 * also how a customer joins, so the tests call that first and then look at indices, standing
 * checks and what happens when someone leaves. Slots belong to places in the line and not to
 * customers, so whoever becomes first gets the head position.
 */
#include <gtest/gtest.h>

#include "customers/CustomerOrder.h"
#include "customers/CustomerQueue.h"
#include "items/Formation_Grid.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/Recorder.h"

namespace customer_queue_test {

using namespace bistro;
using namespace bistro::customers;

namespace {

// A line of five slots one unit apart along z: slot i sits at z = 2 - i (head in front).
struct CustomerQueueTest : ::testing::Test {
    void SetUp() override {
        platform::SceneObject* line = scene.CreateObject("Line");
        // A half turn about the vertical axis reverses z, which puts the head of the line at the
        // high end.
        line->transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
        auto* grid = line->AddComponentWith<items::Formation_Grid>([](items::Formation_Grid& g) {
            g.gridSize = {1, 5};
        });
        queue = line->AddComponentWith<CustomerQueue>(
            [&](CustomerQueue& q) { q.customerFormation = platform::Ref<items::Formation>(grid); });
    }
    // The queue accepts any component as a customer, so a plain recorder on a new object is
    // enough.
    platform::Component* Customer(const std::string& name) {
        return scene.CreateObject(name)->AddComponent<bistro::test::Recorder>();
    }

    // Declared before the scene, because members are initialised in this order and the scene comes
    // from the application.
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    CustomerQueue* queue = nullptr;
};

TEST_F(CustomerQueueTest, CustomersJoinOnceAndMoveUpWhenTheHeadLeaves) {
    platform::Component* a = Customer("a");
    platform::Component* b = Customer("b");
    const glm::vec3 head = queue->GetCustomerPosition(a);
    const glm::vec3 second = queue->GetCustomerPosition(b);
    EXPECT_EQ(queue->GetCustomerPosition(a), head);  // asking again does not join twice
    EXPECT_EQ(queue->PendingCustomers.size(), 2u);
    EXPECT_NEAR(glm::distance(head, second), 1.0f, 1e-5f);
    // The gap from second to head has length 1, so a dot product of 1 means the forward direction
    // points exactly towards the head.
    EXPECT_NEAR(glm::dot(queue->GetCustomerForward(), head - second), 1.0f, 1e-5f);

    queue->RemoveCustomer(a);
    EXPECT_EQ(queue->GetCustomerIndex(a), -1);
    EXPECT_EQ(queue->GetCustomerIndex(b), 0);
    EXPECT_EQ(queue->GetCustomerPosition(b), head);
}

TEST_F(CustomerQueueTest, StandingMeansWithinATenthOfTheSlot) {
    platform::Component* a = Customer("a");
    const glm::vec3 slot = queue->GetCustomerPosition(a);
    // The limit is strict: 0.05 off the slot still counts as standing, while a full 0.1 does not.
    for (auto [offset, standing] :
         {std::pair{0.05f, true}, std::pair{0.1f, false}, std::pair{0.0f, true}}) {
        a->transform().SetPosition(slot + glm::vec3(offset, 0, 0));
        EXPECT_EQ(queue->IsCustomerStandingInQueue(a), standing) << offset;
    }
    // The outsider never asked for a position, so it has no slot and the check must not give it
    // one.
    EXPECT_FALSE(queue->IsCustomerStandingInQueue(Customer("outsider")));
}

TEST_F(CustomerQueueTest, ADestroyedCustomerGivesUpItsSlot) {
    platform::Component* a = Customer("a");
    platform::Component* b = Customer("b");
    const glm::vec3 head = queue->GetCustomerPosition(a);
    queue->GetCustomerPosition(b);
    app.Destroy(&a->sceneObject());
    // No explicit removal and no frame step come between, so the queue has to discard the dead
    // entry when it is next asked.
    EXPECT_EQ(queue->GetCustomerPosition(b), head);
}

TEST(CustomerOrderTest, PricesAndCountsSumOverItems) {
    platform::Application app;
    auto& burger = app.assets().Create<items::DishInfo>("Burger");
    burger.price = 12;
    auto& fries = app.assets().Create<items::DishInfo>("Fries");
    fries.price = 5;
    CustomerOrder order;
    order.Items = {CustomerOrder::OrderItem(&burger, 2), CustomerOrder::OrderItem(&fries)};
    // Two burgers at 12 and one fries at 5 give 24 + 5 = 29. The fries item names no count, so it
    // stands for one serving, making three dishes.
    EXPECT_EQ(order.GetPrice(), 29);
    EXPECT_EQ(order.GetTotalDishCount(), 3);
    EXPECT_EQ(order.Items[0].GetPrice(), 24);
}

}  // namespace

}  // namespace customer_queue_test
