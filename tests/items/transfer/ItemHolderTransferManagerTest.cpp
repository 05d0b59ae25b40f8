/*
 * Walks characters into station triggers and checks how a transfer manager moves items between a
 * station's holder and a character's hands. The trigger's stay calls drive the manager: the first
 * step inside is the enter, and transfers start with the first stay. One interval, five steps of
 * 0.02 s, is shared by the characters at a station and is spent by a completed transfer, not by a
 * refused one. The holder subclasses refuse items while they still have room, to separate refusal
 * from lack of space.
 */
#include <gtest/gtest.h>

#include "items/transfer/TransferFixture.h"
#include "support/NoRefsContext.h"

namespace item_holder_transfer_manager_test {

using namespace bistro;
using namespace bistro::items;
using items::HumanoidItemHolder;
using Mode = ItemHolderTransferManager::ModeEnum;

namespace {

// Hands that refuse one kind, as a worker's typed hands do.
class PickyHands : public HumanoidItemHolder {
public:
    // While null, items that have a kind pass on to the ordinary check.
    const IItemInfo* refused = nullptr;
    bool CanAddItem(IItem* item) override {
        return item->ItemInfo() != refused && HumanoidItemHolder::CanAddItem(item);
    }
};

// A station holder that can be closed although it has room.
class ClosableHolder : public TypedItemHolder {
public:
    // Closing only adds a refusal; when open, the base class still decides.
    bool open = true;
    bool CanAddItem(IItem* item) override { return open && TypedItemHolder::CanAddItem(item); }
};

struct ItemHolderTransferManagerTest : test::TransferFixture {
    ItemInfo& onion = MakeKind("Onion", "onion");
    ItemInfo& tomato = MakeKind("Tomato", "tomato");
};

TEST_F(ItemHolderTransferManagerTest, TwoCharactersShareOneStationsPaceOfTenASecond) {
    Station s = MakeStation("chopper", Mode::fromHumanoid, {&onion}, 100);
    HumanoidItemHolder* a = MakeCharacter("a", 30);
    HumanoidItemHolder* b = MakeCharacter("b", 30, {-20, 0, 3});
    Fill(a, onion, 30);
    Fill(b, onion, 30);
    // Both points lie inside the 2 m box, which reaches 1 m from its centre, so both characters
    // raise stays in the same steps.
    WalkTo(a, {0, 0, 0.3f});
    WalkTo(b, {0, 0, -0.3f});

    // Of 50 steps one is the enter and 49 are stays; transfers fall on stays 1, 6 and so on up to
    // 46, which makes 10. Separate paces would give 20.
    Frames(50);  // enter at the first step, then a transfer every fifth stay
    EXPECT_EQ(s.holder->TotalItemCount(), 10);
    EXPECT_EQ(a->TotalItemCount() + b->TotalItemCount(), 50);
    Frames(50);
    EXPECT_EQ(s.holder->TotalItemCount(), 20);
    // The total also counts items on their way, so the two counts are compared once the flights
    // have ended.
    Land();
    EXPECT_EQ(s.holder->UsableItemCount(), s.holder->TotalItemCount());
}

TEST_F(ItemHolderTransferManagerTest, TakesOnlyTheFirstAllowedKind) {
    Station s = MakeStation("pot", Mode::fromHumanoid, {&onion, &tomato}, 10);
    HumanoidItemHolder* cook = MakeCharacter("cook", 5);
    Fill(cook, onion, 1);
    Fill(cook, tomato, 2);  // on top of the onion
    WalkTo(cook, {0, 0, 0});
    // Time for ten transfers, so the pace cannot be what leaves the tomatoes in the hands.
    Frames(50);
    EXPECT_EQ(s.holder->TotalItemCount(), 1);
    EXPECT_EQ(s.holder->GetUsableItemCount(&onion), 1);
    EXPECT_EQ(cook->GetUsableItemCount(&tomato), 2) << "the second allowed kind is never asked for";
    EXPECT_EQ(cook->TotalItemCount(), 2);
}

TEST_F(ItemHolderTransferManagerTest, FullHandsReceiveNothingAndDoNotBlockOthers) {
    Station s = MakeStation("shelf", Mode::toHumanoid, {&onion}, 10);
    Fill(s.holder, onion, 5);
    HumanoidItemHolder* full = MakeCharacter("full", 1);  // first in the engine's order
    Fill(full, tomato, 1);
    HumanoidItemHolder* empty = MakeCharacter("empty", 10, {-20, 0, 3});
    WalkTo(full, {0, 0, 0.3f});
    WalkTo(empty, {0, 0, -0.3f});

    Frames(2);  // enter, then the first stay
    EXPECT_EQ(empty->TotalItemCount(), 1) << "the full character's turn cost nothing";
    // The remaining four onions need 4 x 5 = 20 more stays.
    Frames(30);
    EXPECT_EQ(empty->TotalItemCount(), 5);
    EXPECT_EQ(full->TotalItemCount(), 1);
    EXPECT_EQ(full->GetUsableItemCount(&tomato), 1);
    EXPECT_EQ(s.holder->TotalItemCount(), 0);
}

TEST_F(ItemHolderTransferManagerTest, ARefusedItemGoesBackAtOnceAndCostsNoInterval) {
    // Given: the picky character refuses the station's onions, the next one takes them.
    Station s = MakeStation("shelf", Mode::toHumanoid, {&onion}, 10);
    Fill(s.holder, onion, 3);
    // Remembered to show that the very onion refused by the first character reaches the second.
    IItem* top = s.holder->Items().back().Get();
    // Five free slots, so the refusal comes from the override and not from lack of room.
    auto* picky = MakeCharacter<PickyHands>("picky", 5);
    picky->refused = &onion;
    HumanoidItemHolder* taker = MakeCharacter("taker", 5, {-20, 0, 3});
    WalkTo(picky, {0, 0, 0.3f});
    WalkTo(taker, {0, 0, -0.3f});

    Frames(2);
    EXPECT_EQ(picky->TotalItemCount(), 0);
    EXPECT_EQ(taker->TotalItemCount(), 1) << "same step: the refusal spent no interval";
    EXPECT_TRUE(taker->HasItem(top));
    EXPECT_EQ(s.holder->TotalItemCount(), 2);

    // And from the character: a closed station leaves the items in the hands, back in
    // their slots, and takes the next one at the first step after it opens.
    Station closed =
        MakeStation<ClosableHolder>("closed", Mode::fromHumanoid, {&tomato}, 10, {10, 0, 0});
    // The station keeps its holder by base type; the cast is valid because MakeStation was asked
    // to create this class.
    auto* holder = static_cast<ClosableHolder*>(closed.holder);
    holder->open = false;
    HumanoidItemHolder* cook = MakeCharacter("cook", 5, {-20, 0, 6});
    Fill(cook, tomato, 2);
    IItem* first = cook->Items().front().Get();
    WalkTo(cook, {10, 0, 0});
    Frames(10);
    EXPECT_EQ(cook->UsableItemCount(), 2);
    EXPECT_EQ(closed.holder->TotalItemCount(), 0);
    EXPECT_TRUE(cook->HasUsableItem(first));
    // Refused items must be back at their slot positions, not left somewhere along a flight.
    for (int i = 0; i < 2; ++i) {
        const IItem* item = cook->Items()[static_cast<std::size_t>(i)].Get();
        EXPECT_LT(glm::distance(item->transform().position(), cook->GetWorldPosition(i)), 1e-4f);
    }
    // Ten steps of refusals spent no interval, so a single step is enough now.
    holder->open = true;
    Frames(1);
    EXPECT_EQ(closed.holder->TotalItemCount(), 1);
    EXPECT_EQ(cook->TotalItemCount(), 1);
}

TEST_F(ItemHolderTransferManagerTest, ModesReadFromDataByName) {
    const platform::ClassInfo* cls =
        platform::ClassRegistry::Global().Find("ItemHolderTransferManager");
    ASSERT_NE(cls, nullptr);
    // Stands alone without a scene object; the mode is then read from its enum name, not from a
    // number.
    ItemHolderTransferManager m;
    test::NoRefsContext ctx("station.json");
    ASSERT_TRUE(cls->ReadFields(
        &m, platform::Json::parse(R"({"mode":"toHumanoid","interval":0.25})"), ctx, ""));
    EXPECT_EQ(m.mode, Mode::toHumanoid);
    EXPECT_FALSE(m.IsFromHumanoid());
    EXPECT_FLOAT_EQ(m.interval, 0.25f);
}

}  // namespace

}  // namespace item_holder_transfer_manager_test
