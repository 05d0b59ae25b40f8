/*
 * Checks that a refiller adds dishes to its serving table only while there is room, and that
 * changes in the number of dishes are reported as a fill ratio. The fixture builds a burger with a
 * template dish, an eight-place holder and a table with the refiller as its child. A subscribed
 * lambda reads the ratio back from the refiller on a notification and appends it to a shared
 * vector. Tests clear that vector after pre-filling the holder, so that just the later changes are
 * compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "customers/DishTable.h"
#include "customers/DishTableRefiller.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "items/ItemsFixture.h"

namespace dish_table_refiller_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct DishTableRefillerTest : ItemsFixture {
    std::vector<float> ratios;  // written by the refiller's notification until teardown
    items::DishInfo& burger = app.assets().Create<items::DishInfo>("Burger");
    items::TypedItemHolder* holder = MakeHolder<items::TypedItemHolder>("Servings", 8);
    customers::DishTableRefiller* refiller = nullptr;
    platform::SceneObject* spawn = scene.CreateObject("Spawn");
    platform::EventConnection connection;

    DishTableRefillerTest() {
        burger.id = "burger";
        platform::SceneObject* t = scene.CreateObject("BurgerTemplate");
        t->SetActive(false);
        auto* d = t->AddComponent<items::Dish>();
        d->itemInfo = &burger;
        burger.itemTemplate = platform::Ref<items::Dish>(d);

        platform::SceneObject* table = scene.CreateObject("ServingTable");
        // The table stays inactive until its fields are set and the refiller hangs below it, so
        // activation finds the whole hierarchy wired.
        table->SetActive(false);
        table->AddComponentWith<customers::DishTable>([&](customers::DishTable& dt) {
            dt.dish = &burger;
            dt.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
        });
        platform::SceneObject* r = scene.CreateObject("Refiller");
        r->transform().SetParent(&table->transform(), false);
        spawn->transform().SetPosition(glm::vec3(0, 5, -3));
        refiller =
            r->AddComponentWith<customers::DishTableRefiller>([&](customers::DishTableRefiller& f) {
                f.spawnPoint = platform::Ref<platform::SceneObject>(spawn);
            });
        table->SetActive(true);
        connection = refiller->FillRatioChanged.Connect([this](customers::DishTableRefiller* f) {
            ratios.push_back(f->GetCurrentFillRatio());
        });
    }
    // Drops the subscription first: the lambda writes to ratios, a member already destroyed when
    // the base fixture is torn down.
    ~DishTableRefillerTest() override { connection = {}; }

    void Hold(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(burger.Template()->Create(), holder));
    }
};

TEST_F(DishTableRefillerTest, RefillsUpToTheFreeRoomAndReportsEachDish) {
    Hold(6);
    ratios.clear();
    refiller->Refill(5);
    EXPECT_EQ(holder->TotalItemCount(), 8);
    // From 6 of 8, the first dish gives 7/8 = 0.875 and the second 8/8 = 1. The other three
    // requested dishes are not added and report nothing.
    EXPECT_EQ(ratios, (std::vector<float>{0.875f, 1.0f}));
    EXPECT_FLOAT_EQ(refiller->GetCurrentFillRatio(), 1.0f);
    // The new dishes start at the spawn point and fly onto the table.
    const glm::vec3 start = holder->Items().back()->transform().position();
    EXPECT_FLOAT_EQ(start.x, 0.0f);
    EXPECT_FLOAT_EQ(start.z, -3.0f);
    Land();
    EXPECT_EQ(holder->Items().back()->transform().position(), holder->GetWorldPosition(7));

    refiller->Refill(3);
    EXPECT_EQ(holder->TotalItemCount(), 8) << "a full table takes none";
    EXPECT_EQ(ratios.size(), 2u);
}

TEST_F(DishTableRefillerTest, FindsItsServingTableAboveItAndReportsDishesTakenAway) {
    ASSERT_NE(refiller->DishTable(), nullptr);
    EXPECT_EQ(refiller->DishTable()->itemHolder.Get(), holder);
    Hold(4);
    ratios.clear();
    ASSERT_NE(holder->ReleaseUsableItem(), nullptr);
    // Four dishes less the released one leave 3/8 = 0.375, reported once.
    EXPECT_EQ(ratios, (std::vector<float>{0.375f}));
}

}  // namespace

}  // namespace dish_table_refiller_test
