/*
 * Checks order generation by drawing many orders and comparing the set of results with the
 * complete set that may occur. A test first places cooking tables, then builds a restaurant around
 * a menu and a serving-count rule, opens it and queries the provider. Equality of the sets works
 * both ways: an unexpected shape fails, and so does an expected one that never turns up. The later
 * tests replace the fixed serving count with the two real rules and change the scene while the
 * restaurant is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CustomerFlowFixture.h"
#include "customers/CustomerOrderProviderImpl_R1.h"
#include "customers/CustomerOrderProviderImpl_R2.h"
#include "customers/DiningTable.h"
#include "frame/store/IDProvider_String.h"
#include "progression/Unlockable.h"

namespace bistro::customers::test {
namespace customer_order_provider_test {
namespace {

using Counts = std::vector<int>;

class CustomerOrderProviderTest : public CustomerFlowTest {
protected:
    // The order matters: the shape cases take the first N dishes as the available ones, so 3 means
    // soup, pie and cake.
    std::vector<items::DishInfo*> Menu() const { return {soup, pie, cake, stew, fish, salad}; }

    // Every distinct list of serving counts seen over many orders; each order is also checked
    // for distinct dishes from `allowed`.
    std::set<Counts> Orders(int draws, const std::vector<items::DishInfo*>& allowed) {
        std::set<Counts> seen;
        for (int i = 0; i < draws; ++i) {
            std::optional<CustomerOrder> order = provider->GetOrder();
            // ASSERT macros need a void function, so a missing order is recorded by hand and the
            // draws stop before the empty optional is read.
            if (!order) {
                ADD_FAILURE() << "no order";
                return seen;
            }
            Counts counts;
            std::set<items::DishInfo*> kinds;
            for (const auto& item : order->Items) {
                counts.push_back(item.Count);
                kinds.insert(item.Dish);
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), item.Dish), allowed.end())
                    << item.Dish->id << " is not available";
            }
            // The set drops repeats, so a dish ordered twice makes it smaller than the item list.
            EXPECT_EQ(kinds.size(), order->Items.size()) << "a dish ordered twice";
            EXPECT_LE(order->GetTotalDishCount(), 12);
            seen.insert(counts);
        }
        return seen;
    }
};

struct OrderCase {
    // Twelve servings is the ceiling for an order, so this number also limits the kinds: 2 leaves
    // room for six, 4 for three, 6 for two. With 5, two kinds use ten and the third is cut to the
    // remaining 2.
    int itemCount;              // servings of each dish
    int availableDishes;        // of the six on the menu
    std::set<Counts> possible;  // every order shape that may come, and nothing else
};

TEST_F(CustomerOrderProviderTest, OrderShapesFollowServingsAndAvailableDishes) {
    const OrderCase cases[] = {
        {2, 6, {{2}, {2, 2}, {2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}}},
        {2, 3, {{2}, {2, 2}, {2, 2, 2}}},
        {4, 6, {{4}, {4, 4}, {4, 4, 4}}},
        {5, 6, {{5}, {5, 5}, {5, 5, 2}}},
        {5, 2, {{5}, {5, 5}}},
        {6, 6, {{6}, {6, 6}}},
        {6, 1, {{6}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE("a=" + std::to_string(c.itemCount) +
                     " dishes=" + std::to_string(c.availableDishes));
        // Dishes past the available prefix still get a table, but a switched-off one, so they are
        // on the menu and cannot be ordered.
        const std::vector<items::DishInfo*> menu = Menu();
        std::vector<items::DishInfo*> available(menu.begin(), menu.begin() + c.availableDishes);
        for (items::DishInfo* d : menu) {
            const bool on = std::find(available.begin(), available.end(), d) != available.end();
            Table(d, on);
        }
        Restaurant(menu, 2, [&](FixedItemCount& i) { i.itemCount = c.itemCount; });
        Open();
        // The draw count has to be high enough for the rarest shape to appear, since a shape that
        // is merely unlucky would fail the comparison too.
        EXPECT_EQ(Orders(400, available), c.possible);
        // Each case builds its own restaurant and tables, so the previous ones must go first or
        // their active tables would keep extra dishes available. The search includes inactive
        // objects because the unavailable dishes have switched-off tables.
        app.Destroy(root);
        for (kitchen::CookingTable* t : app.FindObjectsOfType<kitchen::CookingTable>(true))
            app.Destroy(&t->sceneObject());
        Step();
    }
}

TEST_F(CustomerOrderProviderTest, KindCutBelowTheMinimumIsDropped) {
    // 12 = 5 + 5 + 2: with a minimum of 3 the last kind cannot be kept.
    for (items::DishInfo* d : Menu()) Table(d);
    Restaurant(Menu(), 2, [](FixedItemCount& i) {
        i.itemCount = 5;
        i.minimum = 3;
    });
    Open();
    // After 5 + 5 only 2 servings are left, which is below 3, so the third kind disappears and {5,
    // 5} is the longest shape.
    EXPECT_EQ(Orders(300, Menu()), (std::set<Counts>{{5}, {5, 5}}));
}

TEST_F(CustomerOrderProviderTest, AvailableDishesKeepMenuOrderAndFollowTheTablesActivity) {
    // The cake table is made before the soup table, yet soup is expected first: the result follows
    // the menu and not the order in which tables were created.
    kitchen::CookingTable* cakeTable = Table(cake);
    Table(soup);
    kitchen::CookingTable* pieTable = Table(pie, false);  // its station is still locked
    Restaurant({soup, pie, cake, stew});                  // nothing makes stew
    Open();
    EXPECT_EQ(provider->GetAvailableDishes(), (std::vector<items::DishInfo*>{soup, cake}));

    // Nothing is reopened between the switches, so availability has to be worked out from the
    // tables' current state and not remembered from opening time.
    pieTable->sceneObject().SetActive(true);  // unlocked
    EXPECT_EQ(provider->GetAvailableDishes(), (std::vector<items::DishInfo*>{soup, pie, cake}));

    cakeTable->sceneObject().SetActive(false);
    EXPECT_EQ(provider->GetAvailableDishes(), (std::vector<items::DishInfo*>{soup, pie}));
    for (int i = 0; i < 100; ++i) {
        const std::optional<CustomerOrder> order = provider->GetOrder();
        ASSERT_TRUE(order);
        for (const auto& item : order->Items) ASSERT_NE(item.Dish, cake);
        const std::optional<CustomerOrder> all = provider->GetAllOrder();
        ASSERT_TRUE(all);
        ASSERT_NE(all->Items[0].Dish, cake);
    }
}

TEST_F(CustomerOrderProviderTest, AllCustomerOrderIsOneDishWithCountZero) {
    Table(soup);
    Table(pie);
    Restaurant({soup, pie, cake});
    Open();
    // Cake is on the menu without a table, so repeated draws must produce both soup and pie and
    // never cake.
    std::set<items::DishInfo*> dishes;
    for (int i = 0; i < 100; ++i) {
        std::optional<CustomerOrder> order = provider->GetAllOrder();
        ASSERT_TRUE(order);
        ASSERT_EQ(order->Items.size(), 1u);
        EXPECT_EQ(order->Items[0].Count, 0);
        dishes.insert(order->Items[0].Dish);
    }
    EXPECT_EQ(dishes, (std::set<items::DishInfo*>{soup, pie}));
}

TEST_F(CustomerOrderProviderTest, WithoutAnyDishThereIsNoOrderAndNoCustomer) {
    Table(soup, false);
    Restaurant({soup});
    Open();
    EXPECT_FALSE(provider->GetOrder());
    EXPECT_FALSE(provider->GetAllOrder());
    // Shortened so that the all-customer is due well within the five seconds, as the regular
    // customer is.
    manager->allCustomerSpawnInterval = 0.5f;
    StepSeconds(5);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(counter->CustomerCount(), 0);
    // The timer stays past its interval because a failed spawn does not reset it; a reset would
    // delay customers after the first dish becomes available.
    EXPECT_GE(manager->Timer(), CustomerManager::SpawnInterval);  // still trying every frame

    // The lone table is inactive, so the search must include inactive objects to find it. Both
    // spawns are overdue by now, which is why a single step brings two customers.
    app.FindObjectOfType<kitchen::CookingTable>(true)->sceneObject().SetActive(true);
    Step();
    EXPECT_EQ(spawned.size(), 2u);  // the waiting regular and the waiting all-customer
}

TEST(CustomerOrderSizeDraw, SplitsTheUnitRangeAtTheDesignedShares) {
    // Each boundary belongs to the next band: 0.3499 gives 6 and 0.35 gives 5. The bands are 35%
    // for six, 20% for five, 25% for four and 20% for two, with 1.0 included in the last.
    const std::pair<float, int> cases[] = {{0.0f, 6},  {0.3499f, 6}, {0.35f, 5}, {0.5499f, 5},
                                           {0.55f, 4}, {0.7999f, 4}, {0.8f, 2},  {1.0f, 2}};
    for (auto [r, count] : cases)
        EXPECT_EQ(CustomerOrderProviderImpl::ItemCountForDraw(r), count) << r;
}

TEST_F(CustomerOrderProviderTest, FirstRuleServesTwoOfEachUntilASecondDiningTableOpens) {
    auto table = [&](bool active) {
        platform::SceneObject* o = scene.CreateObject("dining");
        o->SetActive(active);
        return o->AddComponent<DiningTable>();
    };
    DiningTable* first = table(true);
    DiningTable* second = table(false);
    platform::SceneObject* seatsObject = scene.CreateObject("seats");
    auto* seats = seatsObject->AddComponentWith<DiningSeatProvider>([&](DiningSeatProvider& p) {
        p.tables = {first, second};
    });
    for (items::DishInfo* d : Menu()) Table(d);
    auto* rule = Restaurant<CustomerOrderProviderImpl_R1>(
        Menu(), 2, [&](CustomerOrderProviderImpl_R1& r) { r.diningSeatProvider = seats; });
    Open();
    EXPECT_EQ(rule->MinimumItemCount(), 2);
    // One table: two servings of each of one to six kinds.
    EXPECT_EQ(Orders(400, Menu()),
              (std::set<Counts>{
                  {2}, {2, 2}, {2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}}));

    // With two active tables the rule stops returning a constant 2 and draws from the same four
    // counts as the size draw above; 3 is never among them.
    second->sceneObject().SetActive(true);
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(rule->GetRandomItemCount());
    EXPECT_EQ(drawn, (std::set<int>{2, 4, 5, 6}));
}

TEST_F(CustomerOrderProviderTest, SecondRuleServesOneOfEachUntilTheCleanerIsUnlocked) {
    // The id component is made first because the unlockable refers to it. The same string is used
    // below to unlock the cleaner without touching the object.
    platform::SceneObject* pad = scene.CreateObject("cleaner-pad");
    auto* id = pad->AddComponentWith<frame::IDProvider_String>(
        [](frame::IDProvider_String& p) { p.id = "cleaner"; });
    auto* cleaner = pad->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& u) {
        u.price = 100;
        u.idProvider = platform::Ref<frame::IDProvider>(id);
    });
    for (items::DishInfo* d : Menu()) Table(d);
    auto* rule = Restaurant<CustomerOrderProviderImpl_R2>(
        Menu(), 2, [&](CustomerOrderProviderImpl_R2& r) { r.cleanerUnlockable = cleaner; });
    Open();
    std::set<Counts> shapes = Orders(300, Menu());
    // Collapsing a shape to a set leaves {1} exactly when every dish in it is ordered once.
    for (const Counts& c : shapes) EXPECT_EQ(std::set<int>(c.begin(), c.end()), std::set<int>{1});
    // Counts(6, 1) with round brackets is six entries of 1, not the two entries 6 and 1.
    EXPECT_TRUE(shapes.count(Counts(6, 1)));  // up to every dish of the menu, one each

    // The rule must notice the change on its next draw, as the restaurant is neither rebuilt nor
    // reopened.
    progression::Unlockable::SetIsUnlocked("cleaner", true);
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(rule->GetRandomItemCount());
    EXPECT_EQ(drawn, (std::set<int>{2, 4, 5, 6}));
}

}  // namespace
}  // namespace customer_order_provider_test
}  // namespace bistro::customers::test
