/*
 * Follows an item from the moment ItemHelper accepts it to its place in a holder. A flight takes
 * its tuning from the holder's own data or the default asset, waits out a delay if one was given,
 * moves the item along curves and then lands it. Releasing the item, landing it early or
 * destroying it ends that flight, and several tests interrupt one to see that it has no later
 * effect. Others cover refused transfers, scale and the tuning values. Frame counts in the flight
 * tests are chosen so that a flight is known to be under way or over.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "items/ItemHelperDataOverrider.h"
#include "items/ItemsFixture.h"
#include "items/ScaleData.h"
#include "platform/core/Log.h"
#include "platform/data/DataCheck.h"

namespace item_helper_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::items;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

struct ItemHelperTest : test::ItemsFixture {
    ItemInfo& burger = MakeKind("Burger", "burger");
    ItemInfo& fries = MakeKind("Fries", "fries");
};

TEST_F(ItemHelperTest, FlightFollowsTheTuningAndLandsInItsSlot) {
    // Duration 0.25 s over frames of 1/16 s: t = 0.25, 0.5, 0.75, 1.
    constexpr float kStep = 0.0625f;
    // A sixteenth is exact in binary, so four steps add up to exactly 0.25 and the landing falls
    // on the fourth frame, with no rounding to push it to a fifth. The curve rises to 1 at half
    // time and returns to 0, which the multiplier turns into an arc 2 units high.
    flight.heightCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    flight.heightMultiplier = 2.0f;
    GenericItemHolder* h = MakeHolder("shelf", 2, true, {4, 0, 0});
    h->itemScale = 3.0f;
    h->transform().SetRotation(Math::Euler({0, 90, 0}));
    IItem* it = Make(burger);
    it->transform().SetPosition({0, 0, 0});
    ASSERT_TRUE(ItemHelper::AddItem(it, h));
    app.Frame(kStep);
    app.Frame(kStep);  // t = 0.5: halfway, at the top of the arc, half grown
    // x is half of 4, y is 1 * 2 from the arc, and the scale checked next is halfway from 1 to 3.
    ExpectNear(it->transform().position(), {2, 2, 0}, "halfway");
    EXPECT_NEAR(it->transform().lossyScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(h->PendingItems().size(), 1u) << "still flying";
    app.Frame(kStep);
    EXPECT_EQ(h->UsableItemCount(), 0);
    app.Frame(kStep);
    EXPECT_EQ(h->UsableItemCount(), 1) << "landed at t = 1";
    ExpectNear(it->transform().position(), {4, 0, 0}, "in its slot");
    ExpectNear(it->transform().lossyScale(), glm::vec3(3.0f), "at the holder's item scale");
    // The item ends up turned like its holder. Either sign of the quaternion passes, as both mean
    // the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(it->transform().rotation(), Math::Euler({0, 90, 0}))), 1.0f,
                1e-4f);
    EXPECT_FLOAT_EQ(ItemHelper::GetMoveDuration(h), 0.25f);
}

TEST_F(ItemHelperTest, ADelayedItemWaitsWithItsMovingSource) {
    constexpr float kStep = 0.0625f;
    GenericItemHolder* hands = MakeHolder("hands", 1, false, {0, 0, 0});
    GenericItemHolder* shelf = MakeHolder("shelf", 1, true, {10, 0, 0});
    IItem* it = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(it, hands));
    // The delay takes two frames and the flight four more, so the landing comes on the sixth.
    ASSERT_TRUE(ItemHelper::TransferItem(hands, shelf, 2 * kStep));
    hands->transform().SetPosition({0, 0, 3});  // the carrier walks on
    app.Frame(kStep);
    ExpectNear(it->transform().position(), {0, 0, 3}, "held in the source during the delay");
    app.Frame(kStep);
    ExpectNear(it->transform().position(), {0, 0, 3}, "take-off from the source's new place");
    app.Frame(kStep);
    app.Frame(kStep);
    // The path starts from the place at take-off, not at the call: halfway between (0, 0, 3) and
    // (10, 0, 0) is (5, 0, 1.5).
    ExpectNear(it->transform().position(), {5, 0, 1.5f}, "halfway from the moved start");
    EXPECT_EQ(shelf->UsableItemCount(), 0);
    app.Frame(kStep);
    app.Frame(kStep);
    EXPECT_EQ(shelf->UsableItemCount(), 1);
}

TEST_F(ItemHelperTest, AFlightEndsWhenItsItemIsTakenAway) {
    GenericItemHolder* a = MakeHolder("a", 1, true, {10, 0, 0});
    GenericItemHolder* b = MakeHolder("b", 1, true, {-10, 0, 0});
    IItem* it = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItem(it, a));
    // Long enough to move the item but not to land it, so it is still pending and takes a forced
    // release to get out.
    Frames(3);
    // Taken out of a mid-flight and sent to b: only b's flight moves it from here on.
    ASSERT_EQ(a->ForceReleaseAllItems().size(), 1u);
    const glm::vec3 here = it->transform().position();
    EXPECT_GT(here.x, 0.0f);
    // b lies on the opposite side, so a step still made by the first flight would pull the item
    // towards x = 10 and show in the final position.
    ASSERT_TRUE(ItemHelper::AddItem(it, b));
    Land();
    EXPECT_EQ(a->TotalItemCount(), 0);
    EXPECT_EQ(b->UsableItemCount(), 1);
    ExpectNear(it->transform().position(), {-10, 0, 0}, "b's slot");

    // Destroyed in flight: the flight stops and the holder keeps its slot until released.
    IItem* doomed = Make(fries);
    GenericItemHolder* c = MakeHolder("c", 1, true);
    ASSERT_TRUE(ItemHelper::AddItem(doomed, c));
    // Do not use doomed after this line, as its object is gone. It had not landed, so the release
    // below finds nothing usable and gives null.
    app.Destroy(&doomed->sceneObject());
    Land();
    EXPECT_EQ(c->UsableItemCount(), 0);
    EXPECT_EQ(c->ReleaseUsableItem(), nullptr);
}

TEST_F(ItemHelperTest, ADelayedFlightLetsGoOfAnItemTakenAwayBeforeTakeOff) {
    GenericItemHolder* d = MakeHolder("d", 2, true, {0, 0, 20});
    GenericItemHolder* e = MakeHolder("e", 1, false, {0, 0, -20});
    IItem* placed = Make(burger);
    IItem* dropped = Make(fries);
    ASSERT_TRUE(ItemHelper::AddItem(placed, d, 0.5f));
    ASSERT_TRUE(ItemHelper::AddItem(dropped, d, 0.5f));
    // One frame of 0.02 s against a delay of 0.5 s: both items are still waiting for take-off when
    // they are released.
    app.Frame(0.02f);
    ASSERT_EQ(d->ForceReleaseAllItems().size(), 2u);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(placed, e));  // put down elsewhere
    dropped->transform().SetPosition({7, 7, 7});           // left free, moved by its new user
    // These frames still fall within the old delay, the stage in which a flight holds its item in
    // place, so a flight that had not let go would pull both items back.
    Frames(5);
    ExpectNear(placed->transform().position(), {0, 0, -20}, "stays in its new slot");
    ExpectNear(dropped->transform().position(), {7, 7, 7}, "no longer held by the old flight");
}

TEST_F(ItemHelperTest, AnOvertakenFlightNeverLandsEvenBackInItsOwnHolder) {
    GenericItemHolder* h = MakeHolder("h", 2, true, {10, 0, 0});
    GenericItemHolder* src = MakeHolder("src", 2, false, {0, 0, 0});
    IItem* it = Make(burger);
    int added = 0;
    EventConnection c = h->ItemAdded.Connect([&] { ++added; });
    ASSERT_TRUE(ItemHelper::AddItem(it, h));
    Frames(2);
    ASSERT_EQ(h->ForceReleaseAllItems().size(), 1u);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(it, src));
    ASSERT_TRUE(ItemHelper::TransferItem(src, h));  // back into h, 0.04 s later
    // A frame here is 0.02 s. The first flight would be at 2 + 11 = 13 frames, 0.26 s, past its
    // 0.25 s, while the second is only at 0.22 s.
    Frames(11);  // the first flight would have landed by now, the second not yet
    // The item is pending in h again, so a check of the holder alone would let the first flight
    // land it early. The two flights must be told apart.
    EXPECT_EQ(h->UsableItemCount(), 0);
    EXPECT_EQ(added, 0);
    Land();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(h->UsableItemCount(), 1);
}

TEST_F(ItemHelperTest, LandingEndsAFlightAtOnceAndOnlyAFlightStillUnderWay) {
    GenericItemHolder* h = MakeHolder("h", 2, true, {10, 0, 0});
    IItem* it = Make(burger);
    EXPECT_FALSE(ItemHelper::Land(it)) << "never flew";
    int added = 0;
    EventConnection c = h->ItemAdded.Connect([&] { ++added; });
    ASSERT_TRUE(ItemHelper::AddItem(it, h));
    Frames(2);
    // ItemHelper::Land finishes this one item's flight on the spot and raises ItemAdded, while the
    // fixture's Land without arguments lets time pass.
    ASSERT_TRUE(ItemHelper::Land(it));
    EXPECT_EQ(h->UsableItemCount(), 1);
    EXPECT_EQ(added, 1);
    ExpectNear(it->transform().position(), {10, 0, 0}, "its slot");
    Land();
    EXPECT_EQ(added, 1) << "the overtaken flight does not land it again";
    EXPECT_FALSE(ItemHelper::Land(it)) << "already landed";

    // Let go by its target mid-flight: nothing to land.
    IItem* other = Make(fries);
    ASSERT_TRUE(ItemHelper::AddItem(other, h));
    // Two come out: the landed burger and the fries still in the air. After that h no longer
    // expects the fries, so landing them returns false.
    ASSERT_EQ(h->ForceReleaseAllItems().size(), 2u);
    EXPECT_FALSE(ItemHelper::Land(other));
}

TEST_F(ItemHelperTest, TransferNeedsAUsableItemAndRoom) {
    GenericItemHolder* from = MakeHolder("from", 2);
    GenericItemHolder* to = MakeHolder("to", 1);
    EXPECT_FALSE(ItemHelper::TransferItem(from, to)) << "nothing to give";
    IItem* a = Make(burger);
    IItem* b = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(a, from));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(b, from));
    EXPECT_TRUE(ItemHelper::TransferItem(from, to));
    // b was added last, so it leaves first, and this target counts it as usable right after the
    // call.
    EXPECT_TRUE(to->HasUsableItem(b)) << "the last one goes";
    EXPECT_FALSE(ItemHelper::TransferItem(from, to)) << "no room";
    // The check for room comes to nothing for the source: a is still held and usable there.
    EXPECT_TRUE(from->HasUsableItem(a));
    EXPECT_FALSE(ItemHelper::AddItemImmediate(Make(burger), to));
}

TEST_F(ItemHelperTest, ATransferTheTargetRefusesPutsTheItemBackInItsSource) {
    GenericItemHolder* from = MakeHolder("from", 3, false, {0, 0, 0});
    auto* to = MakeHolder<TypedItemHolder>("to", 3, false, {5, 0, 0});
    // The target has room for three, so a refusal can only come from the allowed kinds.
    to->SetAllowedItems(&fries);
    IItem* a = Make(fries);
    IItem* b = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(a, from));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(b, from));
    int releasedFrom = 0;
    EventConnection c = from->ItemReleased.Connect([&] { ++releasedFrom; });

    EXPECT_FALSE(ItemHelper::TransferItem(from, to));
    EXPECT_EQ(to->TotalItemCount(), 0);
    ASSERT_EQ(from->UsableItemCount(), 2);
    EXPECT_EQ(from->Items()[1].Get(), b) << "back on top, where it was";
    EXPECT_EQ(b->transform().parent(), &from->ItemHolder());
    ExpectNear(b->transform().position(), from->GetWorldPosition(1), "in its slot");
    // One release is counted although the transfer failed: the item is taken out, offered to the
    // target and then put back.
    EXPECT_EQ(releasedFrom, 1);
}

TEST_F(ItemHelperTest, ARefusedItemItsSourceCannotTakeBackReturnsToItsPool) {
    auto* from = MakeHolder<TypedItemHolder>("from", 3, false, {0, 0, 0});
    auto* to = MakeHolder<TypedItemHolder>("to", 3, false, {5, 0, 0});
    to->SetAllowedItems(&fries);
    from->SetAllowedItems(&burger);
    IItem* b = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(b, from));
    // Changing the list leaves b held, but now neither holder will accept it once the transfer has
    // taken it out.
    from->SetAllowedItems(&fries);  // the source no longer takes what it held
    platform::ScopedLogCapture log;
    EXPECT_FALSE(ItemHelper::TransferItem(from, to));
    EXPECT_EQ(from->TotalItemCount() + to->TotalItemCount(), 0);
    EXPECT_FALSE(b->sceneObject().activeSelf()) << "back in its pool, not lying in the world";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(ItemHelperTest, AddItemImmediateSetsTheWorldScaleUnderAScaledParent) {
    GenericItemHolder* h = MakeHolder("big", 1);
    h->transform().SetLocalScale({2, 4, 0.5f});
    h->itemScale = 1.5f;
    IItem* it = Make(burger);
    it->transform().SetLocalScale(glm::vec3(7.0f));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(it, h));
    ExpectNear(it->transform().lossyScale(), glm::vec3(1.5f), "world scale");
    // The local scale is the wanted world scale divided by the parent's on each axis: 1.5 / 2, 1.5
    // / 4 and 1.5 / 0.5. The 7 set earlier is replaced, not multiplied in.
    ExpectNear(it->transform().localScale(), {0.75f, 0.375f, 3.0f}, "local scale");
}

TEST_F(ItemHelperTest, HoldersMayNameTheirOwnTuningOrOverrideParts) {
    auto& slow = app.assets().Create<ItemHelperData>("Slow");
    slow.moveDuration = 1.0f;
    slow.heightMultiplier = 3.0f;
    auto& over = app.assets().Create<ItemHelperDataOverrider>("SlowButQuick");
    over.data = &slow;
    // Only the duration's switch is on, so 0.5 hides the 1.0 of slow, while the height 3.0 still
    // comes from slow.
    over.overrideMoveDuration = true;
    over.moveDuration = 0.5f;
    EXPECT_TRUE(over.HasData());
    EXPECT_FLOAT_EQ(over.MoveDuration(), 0.5f);
    EXPECT_FLOAT_EQ(over.HeightMultiplier(), 3.0f) << "not overridden: the data's";
    over.data = nullptr;
    EXPECT_FLOAT_EQ(over.HeightMultiplier(), 0.0f) << "without data: its own";

    GenericItemHolder* h = MakeHolder("h", 1);
    EXPECT_FLOAT_EQ(ItemHelper::GetMoveDuration(h), 0.25f) << "the default asset";
    // A change of the holder's data counts from the next call: 0.25 from the default, then 1.0
    // from slow, then 0.5 through the overrider.
    h->helperData = &slow;
    EXPECT_FLOAT_EQ(ItemHelper::GetMoveDuration(h), 1.0f);
    h->helperData = &over;
    EXPECT_FLOAT_EQ(ItemHelper::GetMoveDuration(h), 0.5f);
}

TEST(ItemHelperScaleTest, ScaleCurvesAreOffsetFromOne) {
    ScaleData s;
    EXPECT_EQ(s.Scale(0.3f), glm::vec3(1.0f)) << "defaults leave the scale alone";
    s.scaleCurve = AnimationCurve::Constant(0, 1, 1.5f);
    s.offsetMultiplier = 2.0f;
    // 1 + (1.5 - 1) * 2 = 2: the multiplier stretches the distance from 1, not the curve's value
    // itself.
    EXPECT_EQ(s.Scale(0.5f), glm::vec3(2.0f));
    s.uniform = false;
    s.xScaleCurve = AnimationCurve::Constant(0, 1, 0.5f);
    s.zScaleCurve = AnimationCurve::Constant(0, 1, 2.0f);
    // x is 1 + (0.5 - 1) * 2 = 0 and z is 1 + (2 - 1) * 2 = 3. y still has its default curve and
    // stays 1, and the uniform curve no longer counts.
    EXPECT_EQ(s.Scale(0.5f), glm::vec3(0.0f, 1.0f, 3.0f));
}

TEST(ItemHelperDefaultsTest, WithoutTheAssetFlightsUseBuiltInValuesAndWarnOnce) {
    Application app;
    RegisterItemsClasses();
    ScopedLogCapture log;
    // A null holder is accepted and means the default data, which has no asset to load here.
    EXPECT_FLOAT_EQ(ItemHelper::GetMoveDuration(nullptr), 0.3f);
    ItemHelperDataProvider& d = ItemHelper::DefaultData();
    EXPECT_FLOAT_EQ(d.MoveCurve().Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(d.HeightMultiplier(), 0.0f);
    EXPECT_EQ(d.Scale(0.5f), glm::vec3(1.0f));
    // The data was asked for twice above but warned about once, so the warning must not be tied to
    // each request.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(ItemHelperDefaultsTest, TheShippedTuningLoadsAndLands) {
    AppConfig config;
    config.dataDir = BISTRO_DATA_DIR;
    Application app(std::move(config));
    RegisterItemsClasses();
    // Capture has to start before the first DefaultData call, so that a warning about a missing
    // asset would be seen.
    ScopedLogCapture log;
    ItemHelperDataProvider& d = ItemHelper::DefaultData();
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_NE(dynamic_cast<ItemHelperData*>(&d), nullptr);
    EXPECT_GT(d.MoveDuration(), 0.0f);
    // At t = 1 the path must be complete, the arc back at 0 and the scale at 1; otherwise the item
    // would jump when landing puts it in its slot.
    EXPECT_NEAR(d.MoveCurve().Evaluate(1.0f), 1.0f, 1e-5f) << "ends in the slot";
    EXPECT_NEAR(d.HeightCurve().Evaluate(1.0f) * d.HeightMultiplier(), 0.0f, 1e-5f);
    EXPECT_NEAR(d.Scale(1.0f).x, 1.0f, 1e-5f);

    // What `bistro check` reports about this folder's files (other folders are not ours).
    for (const std::string& e : CheckData(BISTRO_DATA_DIR)) {
        // npos means the folder does not occur in the message, so a problem reported elsewhere
        // does not fail this test.
        EXPECT_EQ(e.find("assets/items/"), std::string::npos) << e;
    }
}

}  // namespace

}  // namespace item_helper_test
