/*
 * Follows a shelver that carries dishes from cooking tables to the matching serving tables, one
 * line at a time. For each trip it allows only that line's dish in its hands and limits the load
 * to the free places on the serving table. The tests move dishes by hand, step a few frames, and
 * read the next destination. With no line to serve it goes to its idle spot and searches again at
 * intervals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DishTable.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "kitchen/CookingTable.h"
#include "staff/Humanoid_Shelver.h"
#include "staff/StaffFixture.h"

namespace shelver_test {

using namespace bistro;
using namespace bistro::test;
using Shelver = staff::Humanoid_Shelver;

namespace {

// The loop's choices are read from where it sends the shelver; dishes are moved by hand where
// the stations' volumes would move them.
struct ShelverTest : StaffFixture {
    // Keeps one dish's two stations together with the target that joins them, so a test can stock
    // either end and still compare positions.
    struct Line {
        items::DishInfo* dish;
        items::TypedItemHolder* cooked;   // the cooking table's dish holder
        items::TypedItemHolder* serving;  // the serving table's holder
        customers::DishTable* dishTable;
        Shelver::ShelverTarget target;
    };

    items::DishInfo& Dish(const std::string& name) { return testkit::DishKind(app, scene, name); }

    Line MakeLine(const std::string& name, float x, int servingCapacity) {
        Line l;
        l.dish = &Dish(name);
        l.cooked = TriggerHolder<items::TypedItemHolder>(name + "Dishes", glm::vec3(x, 0, 4), 4);
        // The table shares its object with the dish holder, so the holder's position is also where
        // the shelver should go to collect.
        auto* table = l.cooked->sceneObject().AddComponentWith<kitchen::CookingTable>(
            [&](kitchen::CookingTable& t) {
                t.dishHolder = platform::Ref<items::TypedItemHolder>(l.cooked);
                t.dishInfo = l.dish;
            });
        l.serving = TriggerHolder<items::TypedItemHolder>(name + "Servings", glm::vec3(x, 0, -4),
                                                          servingCapacity);
        l.dishTable = l.serving->sceneObject().AddComponentWith<customers::DishTable>(
            [&](customers::DishTable& d) {
                d.dish = l.dish;
                d.itemHolder = platform::Ref<items::TypedItemHolder>(l.serving);
            });
        l.target.cookingTable = platform::Ref<kitchen::CookingTable>(table);
        l.target.dishTable = platform::Ref<customers::DishTable>(l.dishTable);
        return l;
    }

    // The assertion returns from this helper only, so a failed add is reported but the calling
    // test carries on.
    static void Cook(Line& l, int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(*l.dish), l.cooked));
    }
    static items::IItem* Make(items::DishInfo& kind) { return kind.Template()->Create(); }
};

TEST_F(ShelverTest, CarriesEachLineInTurnNoMoreThanTheServingTableTakes) {
    Line a = MakeLine("Soup", -3, 4);
    Line b = MakeLine("Pie", 3, 3);
    Cook(a, 2);
    Cook(b, 4);
    // Leaves two of the pie table's three places free, which sets the load expected below.
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(*b.dish), b.serving));
    platform::SceneObject* idle = Spot("Idle", glm::vec3(0, 0, 0));
    Shelver* shelver = Worker<Shelver>("Shelver", glm::vec3(0, 0, 0), 5, [&](Shelver& s) {
        s.targets = {a.target, b.target};
        s.idlePosition = platform::Ref<platform::SceneObject>(idle);
    });
    staff::StaffItemHolder_Typed* hands = Hands(shelver);

    Step(3);
    // Like the porter's search, this starts after index 0 for a fresh worker, although the soup
    // line could run as well.
    ASSERT_EQ(shelver->CurrentTarget(), &shelver->targets[1]) << "the second line comes first";
    EXPECT_EQ(hands->AllowedItems(), (std::vector<items::ItemInfoBase*>{b.dish}));
    EXPECT_EQ(hands->CurrentTaskCapacity(), 2) << "three places, one taken";
    EXPECT_LT(Flat(Destination(shelver), Pos(b.cooked)), 0.2f);

    // Picked up to the task's limit: on to the serving table.
    ASSERT_TRUE(items::ItemHelper::TransferItem(b.cooked, hands));
    ASSERT_TRUE(items::ItemHelper::TransferItem(b.cooked, hands));
    // Five slots with two used would still have room and two pies are left, so it is the task
    // limit of 2 that refuses.
    EXPECT_FALSE(items::ItemHelper::TransferItem(b.cooked, hands)) << "the hands refuse a third";
    Step(2);
    EXPECT_LT(Flat(Destination(shelver), Pos(b.dishTable)), 0.2f);

    while (hands->HasItem()) ASSERT_TRUE(items::ItemHelper::TransferItem(hands, b.serving));
    Step(2);
    // Two pies are still cooked, but their serving table now holds three of three, and the search
    // wraps round to the soup line.
    EXPECT_EQ(shelver->CurrentTarget(), &shelver->targets[0]);
    EXPECT_LT(Flat(Destination(shelver), Pos(a.cooked)), 0.2f);
}

TEST_F(ShelverTest, IdlesWhileEveryServingTableIsFullOrNothingIsCooked) {
    Line a = MakeLine("Soup", -3, 1);
    Line b = MakeLine("Pie", 3, 3);
    // Each line is blocked at a different end: soup is cooked but its only serving place is taken,
    // while the pie table has room but no pie is cooked.
    Cook(a, 2);
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(*a.dish), a.serving));
    platform::SceneObject* idle = Spot("Idle", glm::vec3(0, 0, 0));
    Shelver* shelver = Worker<Shelver>("Shelver", glm::vec3(2, 0, 0), 5, [&](Shelver& s) {
        s.targets = {a.target, b.target};
        s.idlePosition = platform::Ref<platform::SceneObject>(idle);
    });
    // At 0.02 s a step this is 0.8 s, long enough for a repeated search to come up empty as well.
    Step(40);
    EXPECT_EQ(shelver->CurrentTarget(), nullptr);
    EXPECT_LT(Flat(Destination(shelver), glm::vec3(0)), 0.2f);

    Cook(b, 1);
    // Twenty-five steps make exactly 0.5 s, and one more makes sure the search has run.
    Step(26);  // the next search, at most 0.5 s away
    EXPECT_EQ(shelver->CurrentTarget(), &shelver->targets[1]);
}

}  // namespace

}  // namespace shelver_test
