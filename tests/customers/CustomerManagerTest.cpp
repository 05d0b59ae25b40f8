/*
 * Checks when customers are let into the restaurant: regulars by interval and limit, all-customers
 * one at a time with a camera visit, and rush customers beside them. The restaurant is built
 * switched off, so that fields can be set before Open starts its components. Time moves in frames
 * of 0.02 s, and many waits stop just short of an interval and then step just past it. The
 * customers stand still, so checkouts and first servings are raised by hand. The rush keeps its
 * own list, and the regular count must not change with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFlowFixture.h"
#include "characters/cameras/CameraFocusManager.h"
#include "characters/cameras/CameraFollow.h"
#include "customers/CustomerRushManager.h"
#include "frame/store/IDProvider_String.h"
#include "progression/Unlockable.h"

namespace bistro::customers::test {
namespace customer_manager_test {
namespace {

// Soup and pie get a table, so both can be ordered; a dish on the menu without one, such as the
// cake of the rush tests, must not be.
class CustomerManagerTest : public CustomerFlowTest {
protected:
    CustomerManagerTest() {
        Table(soup);
        Table(pie);
    }

    progression::Unlockable* Pad(const std::string& id) {
        platform::SceneObject* o = scene.CreateObject("pad-" + id);
        auto* idp = o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        return o->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& u) {
            u.price = 100;
            u.idProvider = platform::Ref<frame::IDProvider>(idp);
        });
    }

    // Raises the checkout of `customer` from inside the next frame's per-frame hooks.
    void CheckOutDuringNextFrame(Humanoid_Customer* customer) {
        // Created once and reused. FrameAction clears its action before running it, so each call
        // raises one checkout, from Update within the Step below.
        if (!action) action = scene.CreateObject("action")->AddComponent<FrameAction>();
        action->action = [customer] { customer->InvokeCheckedOut(); };
        Step();
    }

    FrameAction* action = nullptr;
};

TEST_F(CustomerManagerTest, SpawnsAtOnceThenEveryTwoSecondsUpToTheLimit) {
    Restaurant({soup, pie});
    Open();
    Step();
    ASSERT_EQ(spawned.size(), 1u);  // on the very first frame
    EXPECT_EQ(spawned[0]->transform().position(), entrance->transform().position());
    EXPECT_FALSE(spawned[0]->Order().Items.empty());
    // The first came in frame one, so 1.9 s stays short of the two-second interval and another 0.2
    // s passes it.
    StepSeconds(1.9f);
    EXPECT_EQ(spawned.size(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(spawned.size(), 2u);
    StepSeconds(10);
    EXPECT_EQ(spawned.size(), 2u);  // base count 2, nothing unlocked
    EXPECT_EQ(counter->CustomerCount(), 2);
    EXPECT_NE(spawned[0], spawned[1]);
}

TEST_F(CustomerManagerTest, ThirdCustomerComesTheFrameAfterACheckout) {
    Restaurant({soup, pie});
    Open();
    StepSeconds(2.1f);
    ASSERT_EQ(spawned.size(), 2u);
    // The second came just now, so the two-second timer is far from due: only the checkout
    // lets the third one in.
    ASSERT_LT(manager->Timer(), 0.5f);

    CheckOutDuringNextFrame(spawned[0]);
    // The checkout lowers the count to 1 at once, but the free place is filled on the frame after.
    EXPECT_EQ(spawned.size(), 2u);  // not in the frame of the checkout
    EXPECT_EQ(counter->CustomerCount(), 1);
    Step();
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(counter->CustomerCount(), 2);
    EXPECT_EQ(counter->MyCustomers(),
              (std::vector<platform::Ref<Humanoid_Customer>>{spawned[1], spawned[2]}));
    EXPECT_LT(manager->Timer(), 0.1f);  // a checkout spawn restarts the interval too
    StepSeconds(5);
    EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(CustomerManagerTest, CheckoutOfSomeoneElsesCustomerChangesNoCount) {
    Restaurant({soup, pie});
    Open();
    StepSeconds(2.1f);
    ASSERT_EQ(counter->CustomerCount(), 2);
    // Made straight from the template, not by the manager, so the counter never listed it.
    // CheckedOut is shared by all customers, so this checkout must be told apart from those of the
    // counter's own.
    Humanoid_Customer* stranger =
        Humanoid_Customer::Create(regular, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), CustomerOrder{},
                                  nullptr, nullptr, nullptr);
    CheckOutDuringNextFrame(stranger);
    Step(2);
    EXPECT_EQ(counter->CustomerCount(), 2);
    EXPECT_EQ(spawned.size(), 2u);
}

// One row: the base count, whether the kitchen is unlocked before Open, and the limits expected at
// the start and after the kitchen's unlock.
struct LimitCase {
    const char* name;
    int base;
    bool firstUnlockedBefore;
    int expectedAtStart;
    int expectedAfterUnlock;
};

TEST_F(CustomerManagerTest, LimitGrowsWithUnlockedAreas) {
    // Entries: kitchen +2, kitchen +1 (the same pad twice), hall +3, and an empty entry.
    const LimitCase cases[] = {
        {"nothing unlocked", 2, false, 2, 5},
        {"kitchen unlocked before the scene", 1, true, 4, 4},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears saved unlocks; otherwise the kitchen of one row could count as unlocked at the
        // start of the next.
        app.prefs().DeleteAll();
        progression::Unlockable* kitchen = Pad("kitchen");
        progression::Unlockable* hall = Pad("hall");
        if (c.firstUnlockedBefore) progression::Unlockable::SetIsUnlocked("kitchen", true);
        Restaurant({soup});
        counter->baseCustomerCount = c.base;
        // Both kitchen entries count, so the first row goes from 2 to 2 + 2 + 1 = 5, then to 8
        // with the hall. The second starts at 1 + 2 + 1 = 4 and ends at 7. The entry without a pad
        // never adds its 7.
        counter->customerPerUnlockables = {{kitchen, 2}, {kitchen, 1}, {hall, 3}, {nullptr, 7}};
        Open();
        Step();
        EXPECT_EQ(counter->MaximumCustomerCount(), c.expectedAtStart);
        kitchen->InvokeUnlocked();
        EXPECT_EQ(counter->MaximumCustomerCount(), c.expectedAfterUnlock);
        kitchen->InvokeUnlocked();  // counted once only
        EXPECT_EQ(counter->MaximumCustomerCount(), c.expectedAfterUnlock);
        hall->InvokeUnlocked();
        EXPECT_EQ(counter->MaximumCustomerCount(), c.expectedAfterUnlock + 3);
        app.Destroy(root);
        app.Destroy(&kitchen->sceneObject());
        app.Destroy(&hall->sceneObject());
        Step();
    }
}

TEST_F(CustomerManagerTest, MoreCustomersComeOnceAnAreaIsUnlocked) {
    progression::Unlockable* hall = Pad("hall");
    Restaurant({soup, pie});
    counter->customerPerUnlockables = {{hall, 2}};
    Open();
    // The second customer came after about two seconds, so by now the timer is long past its
    // interval and just the limit holds the next one back.
    StepSeconds(10);
    ASSERT_EQ(spawned.size(), 2u);
    hall->InvokeUnlocked();
    Step();
    EXPECT_EQ(spawned.size(), 3u);  // the overdue timer lets one in at once
    StepSeconds(2.05f);
    EXPECT_EQ(spawned.size(), 4u);
    StepSeconds(10);
    EXPECT_EQ(spawned.size(), 4u);
}

TEST_F(CustomerManagerTest, OneAllCustomerAtATimeEachShownByTheCamera) {
    platform::SceneObject* rig = scene.CreateObject("rig");
    auto* follow = rig->AddComponent<characters::CameraFollow>();
    auto* focus = rig->AddComponent<characters::CameraFocusManager>();
    std::vector<std::string> followed;
    // Keeps each change of target by name; the target can be null, hence the "none".
    const platform::EventConnection watching = follow->TargetChanged.Connect([&] {
        followed.push_back(follow->Target() ? follow->Target()->sceneObject().name() : "none");
    });
    Restaurant({soup, pie});
    manager->allCustomerSpawnInterval = 3.0f;
    manager->focusManager = focus;
    Open();

    StepSeconds(2.9f);
    EXPECT_TRUE(AllCustomersSpawned().empty());
    // Steps one frame at a time until it appears, so that the two-second visit below is timed from
    // the frame of the spawn.
    for (int i = 0; i < 20 && AllCustomersSpawned().empty(); ++i) Step();
    ASSERT_EQ(AllCustomersSpawned().size(), 1u);
    Humanoid_Customer* first = AllCustomersSpawned()[0];
    EXPECT_EQ(counter->CustomerCount(), 3);  // counted, though the two regulars fill the limit
    EXPECT_FALSE(manager->CanMoveToNextAllCustomer());
    ASSERT_FALSE(followed.empty());
    EXPECT_EQ(followed.back(), first->sceneObject().name());
    StepSeconds(1.9f);
    EXPECT_EQ(follow->Target(), &first->transform());
    StepSeconds(0.2f);
    EXPECT_NE(follow->Target(), &first->transform());  // a visit of two seconds

    // Twenty intervals go by: the next all-customer waits for the first serving of the current
    // one, not for time.
    StepSeconds(60);
    EXPECT_EQ(AllCustomersSpawned().size(), 1u);  // however long its first serving takes

    first->InvokeGotFirstDish();
    EXPECT_TRUE(manager->CanMoveToNextAllCustomer());
    StepSeconds(2.9f);
    EXPECT_EQ(AllCustomersSpawned().size(), 1u);  // the interval starts again
    StepSeconds(0.2f);
    EXPECT_EQ(AllCustomersSpawned().size(), 2u);
    first->InvokeGotFirstDish();  // the earlier one no longer speaks for the new one
    EXPECT_FALSE(manager->CanMoveToNextAllCustomer());
}

TEST_F(CustomerManagerTest, NoAllCustomerWhileTheyAreSwitchedOff) {
    Restaurant({soup});
    manager->allCustomerSpawnInterval = 1.0f;
    manager->IsAllCustomerAllowed = false;
    Open();
    StepSeconds(5);
    EXPECT_TRUE(AllCustomersSpawned().empty());
    // The timer stands at 0 while they are off, so switching them on starts a full interval
    // instead of letting an overdue one in at once.
    EXPECT_EQ(manager->AllCustomerTimer(), 0.0f);
    manager->IsAllCustomerAllowed = true;
    StepSeconds(1.05f);
    EXPECT_EQ(AllCustomersSpawned().size(), 1u);
}

// Adds the rush to an open restaurant whose regular limit of two is already reached, so while no
// regular leaves, a customer that comes later is the rush's own.
class CustomerRushTest : public CustomerManagerTest {
protected:
    CustomerRushTest() {
        rushTemplate = Template("Rush");
        Restaurant({soup, pie, cake});  // cake has no table
        platform::SceneObject* o = scene.CreateObject("rush");
        o->SetActive(false);
        rush = o->AddComponentWith<CustomerRushManager>([&](CustomerRushManager& r) {
            r.customerTemplate = rushTemplate;
            r.spawnInterval = 1.0f;
        });
        Open();
        o->SetActive(true);
        StepSeconds(4);  // the two regulars are in
    }

    Humanoid_Customer* rushTemplate = nullptr;
    CustomerRushManager* rush = nullptr;
};

TEST_F(CustomerRushTest, AddsTwoServingCustomersUpToTheRegularLimitAgain) {
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(rush->CustomerCount(), 0);  // off until the offer switches it on
    rush->SetIsEnabled(true);
    StepSeconds(0.9f);
    EXPECT_EQ(rush->CustomerCount(), 0);
    // Unlike the manager, the rush waits a full interval before its first customer.
    StepSeconds(0.2f);
    ASSERT_EQ(rush->CustomerCount(), 1);
    StepSeconds(5);
    EXPECT_EQ(rush->CustomerCount(), 2);
    EXPECT_TRUE(rush->HasReachedMaximumCustomerCount());
    for (const auto& ref : rush->MyCustomers()) {
        const CustomerOrder& order = ref->Order();
        ASSERT_EQ(order.Items.size(), 1u);
        EXPECT_EQ(order.Items[0].Count, 2);
        EXPECT_NE(order.Items[0].Dish, cake);
        EXPECT_EQ(ref->transform().position(), entrance->transform().position());
    }
    EXPECT_EQ(spawned.size(), 2u);           // not the manager's customers
    EXPECT_EQ(counter->CustomerCount(), 2);  // nor counted against its limit

    // A rush customer's checkout frees a rush place, not a regular one.
    Humanoid_Customer* leaving = rush->MyCustomers()[0].Get();
    // The checkout event is common to both counts; each must react only to customers in its own
    // list.
    CheckOutDuringNextFrame(leaving);
    EXPECT_EQ(rush->CustomerCount(), 1);
    EXPECT_EQ(counter->CustomerCount(), 2);
    StepSeconds(1.1f);
    EXPECT_EQ(rush->CustomerCount(), 2);
    EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(CustomerRushTest, SwitchingOnRestartsTheIntervalAndOffStopsIt) {
    rush->SetIsEnabled(true);
    StepSeconds(0.5f);
    rush->SetIsEnabled(false);
    StepSeconds(3);
    EXPECT_EQ(rush->CustomerCount(), 0);
    rush->SetIsEnabled(true);
    // 0.5 s before and 0.9 s now make 1.4 s, more than the interval of 1 s, so an empty rush here
    // shows that the timer began again.
    StepSeconds(0.9f);
    EXPECT_EQ(rush->CustomerCount(), 0);  // the half second before does not count
    StepSeconds(0.2f);
    EXPECT_EQ(rush->CustomerCount(), 1);
}

}  // namespace
}  // namespace customer_manager_test
}  // namespace bistro::customers::test
