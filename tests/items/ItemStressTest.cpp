// Thousands of random item moves between holders of every kind, with frames stepped in
// between so that flights land, are overtaken or are cut short. After every step each item
// ever made must be in exactly one place: one holder's Items or PendingItems, the test's
// own hands (free, in transit), or its pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "items/ItemsFixture.h"

namespace item_stress_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::items;

namespace {

struct ItemStressTest : test::ItemsFixture, ::testing::WithParamInterface<unsigned> {
    std::mt19937 rng{GetParam()};
    std::vector<ItemInfo*> kinds;
    std::vector<GenericItemHolder*> holders;
    std::set<IItem*> made;        // every item ever taken from a pool
    std::vector<IItem*> transit;  // free items the test holds
    frame::UpgradeInfo_Int* upgrade = nullptr;

    // What happened, so that the run is known to have reached the interesting paths.
    int refusedTransfers = 0;
    int pendingForceReleased = 0;
    int returnedToPool = 0;

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float Delay() { return Roll(3) == 0 ? 0.0f : 0.01f * static_cast<float>(Roll(20)); }
    GenericItemHolder* AnyHolder() {
        return holders[static_cast<std::size_t>(Roll(static_cast<int>(holders.size())))];
    }

    void Build() {
        ItemInfo& a = MakeKind("A", "a");
        ItemInfo& b = MakeKind("B", "b");
        ItemInfo& c = MakeKind("C", "c");
        ItemInfo& aTwin = MakeKind("ATwin", "a");  // same id as A, another asset
        kinds = {&a, &b, &c, &aTwin};

        auto& up = app.assets().Create<frame::UpgradeInfo_Int>("StressCapacity");
        up.key = "stressCapacity";
        up.values = {{1, {0}}, {3, {10}}, {6, {20}}};
        upgrade = &up;

        holders.push_back(MakeHolder("hands", 4, false, {0, 0, 0}));
        holders.push_back(MakeHolder("tray", 3, true, {6, 0, 0}));
        holders.push_back(MakeHolder("shelf", 8, true, {0, 0, 6}));
        auto* onlyA = MakeHolder<TypedItemHolder>("onlyA", 5, true, {-6, 0, 0});
        onlyA->SetAllowedItems(&a);
        auto* bOrC = MakeHolder<TypedItemHolder>("bOrC", 4, false, {0, 0, -6});
        bOrC->SetAllowedItems(std::vector<ItemInfoBase*>{&b, &c});
        GenericItemHolder* upgraded = MakeHolder("upgraded", 99, true, {6, 0, 6});
        upgraded->capacityUpgrade = &up;
        holders.push_back(onlyA);
        holders.push_back(bOrC);
        holders.push_back(upgraded);
    }

    void Take(IItem* item) {
        auto it = std::find(transit.begin(), transit.end(), item);
        if (it != transit.end()) transit.erase(it);
    }
    IItem* AnyInTransit() {
        return transit.empty()
                   ? nullptr
                   : transit[static_cast<std::size_t>(Roll(static_cast<int>(transit.size())))];
    }

    void Step() {
        const int op = Roll(100);
        if (op < 12) {  // a new item, sometimes a reused one from the pool
            if (made.size() < 70 || Roll(4) == 0) {
                IItem* item = Make(*kinds[static_cast<std::size_t>(Roll(4))]);
                ASSERT_NE(item, nullptr);
                made.insert(item);
                transit.push_back(item);
            }
        } else if (op < 30) {  // fly a free item into a holder
            if (IItem* item = AnyInTransit()) {
                if (ItemHelper::AddItem(item, AnyHolder(), Delay())) Take(item);
            }
        } else if (op < 36) {
            if (IItem* item = AnyInTransit()) {
                if (ItemHelper::AddItemImmediate(item, AnyHolder())) Take(item);
            }
        } else if (op < 56) {  // holder to holder; the typed ones refuse some kinds
            GenericItemHolder* from = AnyHolder();
            GenericItemHolder* to = AnyHolder();
            if (from == to) return;
            const bool possible = from->HasUsableItem() && to->HasCapacity();
            if (!ItemHelper::TransferItem(from, to, Delay()) && possible) ++refusedTransfers;
        } else if (op < 66) {  // released, then perhaps straight on elsewhere
            if (IItem* item = AnyHolder()->ReleaseUsableItem()) {
                transit.push_back(item);
                if (Roll(2) == 0 && ItemHelper::AddItem(item, AnyHolder(), Delay())) Take(item);
            }
        } else if (op < 72) {
            const IItemInfo* kind = kinds[static_cast<std::size_t>(Roll(4))];
            if (IItem* item = AnyHolder()->TryReleaseUsableItem(kind)) {
                EXPECT_EQ(item->ItemInfo(), kind);
                transit.push_back(item);
            }
        } else if (op < 74) {
            GenericItemHolder* h = AnyHolder();
            const std::size_t pending = h->PendingItems().size();
            const std::vector<IItem*> all = h->ForceReleaseAllItems();
            pendingForceReleased += static_cast<int>(pending);
            transit.insert(transit.end(), all.begin(), all.end());
        } else if (op < 78) {  // back to its pool
            if (IItem* item = AnyInTransit()) {
                Take(item);
                item->sceneObject().SetActive(false);
                ++returnedToPool;
            }
        } else if (op < 79) {
            upgrade->Upgrade();  // raised mid-way; at the top it stays
        } else {
            app.Frame(0.01f * static_cast<float>(1 + Roll(5)));
        }
    }

    // Every item made is in exactly one place; holders respect their capacities.
    ::testing::AssertionResult EachItemInOnePlace() {
        std::map<const IItem*, std::vector<std::string>> where;
        for (GenericItemHolder* h : holders) {
            if (h->TotalItemCount() > h->Capacity()) {
                return ::testing::AssertionFailure()
                       << h->sceneObject().name() << " holds " << h->TotalItemCount() << " of "
                       << h->Capacity();
            }
            for (const auto& r : h->Items()) where[r.Get()].push_back(h->sceneObject().name());
            for (const auto& r : h->PendingItems()) {
                where[r.Get()].push_back(h->sceneObject().name() + " (pending)");
            }
        }
        for (IItem* t : transit) where[t].push_back("transit");
        for (IItem* item : made) {
            std::vector<std::string>& places = where[item];
            if (item->IsFree()) places.push_back("pool");
            if (places.size() != 1) {
                std::string list;
                for (const auto& p : places) list += " " + p;
                return ::testing::AssertionFailure() << item->sceneObject().name() << " is in "
                                                     << places.size() << " places:" << list;
            }
        }
        if (where.count(nullptr))
            return ::testing::AssertionFailure() << "a holder lists a dead item";
        return ::testing::AssertionSuccess();
    }
};

TEST_P(ItemStressTest, RandomMovesNeverLoseOrDuplicateAnItem) {
    Build();
    constexpr int kSteps = 5000;
    for (int step = 0; step < kSteps; ++step) {
        Step();
        ASSERT_TRUE(EachItemInOnePlace()) << "after step " << step;
    }
    EXPECT_EQ(upgrade->CurrentValue(), 6) << "the upgrade was raised during the run";
    EXPECT_GT(refusedTransfers, 20) << "typed holders refused transfers";
    EXPECT_GT(pendingForceReleased, 5) << "flights were cut short";
    EXPECT_GT(returnedToPool, 50);

    // Let every flight finish: nothing stays pending, and every held item sits in its slot.
    Frames(30);
    ASSERT_TRUE(EachItemInOnePlace());
    for (GenericItemHolder* h : holders) {
        EXPECT_TRUE(h->PendingItems().empty()) << h->sceneObject().name();
        for (std::size_t i = 0; i < h->Items().size(); ++i) {
            IItem* item = h->Items()[i].Get();
            EXPECT_EQ(item->transform().parent(), &h->ItemHolder()) << h->sceneObject().name();
            EXPECT_NEAR(glm::distance(item->transform().position(),
                                      h->GetWorldPosition(static_cast<int>(i))),
                        0.0f, 1e-3f)
                << h->sceneObject().name() << " slot " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ItemStressTest, ::testing::Values(1u, 7u, 2024u));

}  // namespace

}  // namespace item_stress_test
