/*
 * Runs a dish washer frame by frame and checks that one wash takes everything the rack holds when
 * its time is up. The fixture puts the rack, door animator, shaker and washer on one object and
 * gives the hands three plates, which the tests transfer one by one. A wash begins only when a
 * plate lands, so the timing tests first step to the frame where IsWashing turns true and count on
 * from there, at 0.02 s a frame.
 */
#include <gtest/gtest.h>

#include "characters/cameras/ObjectShaker.h"
#include "items/ItemsFixture.h"
#include "kitchen/supply/DishWasher.h"
#include "platform/anim/Animator.h"

namespace dish_washer_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct DishWasherTest : ItemsFixture {
    items::ItemInfo& plate = MakeKind("Plate", "plate");
    items::GenericItemHolder* hands = MakeHolder("Hands", 4);
    kitchen::DishWasherItemHolder* rack =
        MakeHolder<kitchen::DishWasherItemHolder>("Rack", 6, true);
    platform::Animator* door = nullptr;
    characters::ObjectShaker* shaker = nullptr;
    kitchen::DishWasher* washer = nullptr;

    DishWasherTest() {
        rack->SetAllowedItems(&plate);
        platform::SceneObject& o = rack->sceneObject();
        door = o.AddComponent<platform::Animator>();
        platform::SceneObject* body = scene.CreateObject("Body");
        shaker = o.AddComponentWith<characters::ObjectShaker>([&](characters::ObjectShaker& s) {
            s.target = platform::Ref<platform::SceneObject>(body);
            s.maxAngleOffset = glm::vec3(3.0f);
        });
        // Comes after the door and the shaker, because the lambda hands both to the washer and
        // they must exist by then.
        washer = o.AddComponentWith<kitchen::DishWasher>([&](kitchen::DishWasher& w) {
            w.itemHolder = platform::Ref<kitchen::DishWasherItemHolder>(rack);
            w.duration = 1.0f;
            w.animator = platform::Ref<platform::Animator>(door);
            w.shaker = platform::Ref<characters::ObjectShaker>(shaker);
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(items::ItemHelper::AddItemImmediate(Make(plate), hands));
        Frames(1);
    }

    bool DoorOpen() const { return door->GetBool("Open"); }
};

TEST_F(DishWasherTest, StartsIdleWithTheDoorOpen) {
    EXPECT_FALSE(washer->IsWashing());
    EXPECT_TRUE(DoorOpen());
    EXPECT_FALSE(shaker->Shake());
    EXPECT_EQ(washer->ItemHolder(), rack);
}

TEST_F(DishWasherTest, PlatesArrivingDuringAWashGoWithTheLoadStartedByTheFirst) {
    // The back of the list is the plate the next transfer takes, so its pointer is read before it
    // leaves the hands.
    items::IItem* first = hands->Items().back().Get();
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, rack));
    // The rack holds plates until they land: the wash starts with the first landing.
    const int landed = [&] {
        for (int i = 1; i <= 20; ++i) {
            Frames(1);
            if (washer->IsWashing()) return i;
        }
        // Makes the assertion below fail if no wash starts within 20 frames, or 0.4 s. An ASSERT
        // could not stand in here, as it needs a function returning void.
        return -1;
    }();
    ASSERT_GT(landed, 0);
    EXPECT_FALSE(DoorOpen());
    EXPECT_TRUE(shaker->Shake());

    Frames(5);  // 0.1 s later, a second plate
    items::IItem* second = hands->Items().back().Get();
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, rack));
    Frames(40);  // 0.9 s into the wash: both held, the second landed
    EXPECT_TRUE(washer->IsWashing());
    EXPECT_EQ(rack->UsableItemCount(), 2);

    // 5 + 40 + 6 = 51 frames, or 1.02 s, since the wash began. Had the second plate restarted the
    // 1 s wash, it would still be running.
    Frames(6);
    EXPECT_FALSE(washer->IsWashing()) << "one wash of `duration`, not extended by the second plate";
    EXPECT_EQ(rack->TotalItemCount(), 0);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_FALSE(second->sceneObject().activeSelf());
    EXPECT_TRUE(DoorOpen());
    EXPECT_FALSE(shaker->Shake());
}

TEST_F(DishWasherTest, APlateStillFlyingInWhenTheWashEndsGoesWithTheLoad) {
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, rack));
    ASSERT_GT(
        [&] {
            for (int i = 1; i <= 20; ++i) {
                Frames(1);
                if (washer->IsWashing()) return i;
            }
            return -1;
        }(),
        0);
    // With the 6 frames below this makes 1.02 s of washing, while the late plate has been under
    // way for only 0.12 s.
    Frames(45);  // 0.1 s before the end
    items::IItem* late = hands->Items().back().Get();
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, rack));
    Frames(6);
    EXPECT_FALSE(washer->IsWashing());
    EXPECT_EQ(rack->TotalItemCount(), 0);
    EXPECT_FALSE(late->sceneObject().activeSelf());

    // The next plate starts a new wash.
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, rack));
    Land();
    EXPECT_TRUE(washer->IsWashing());
}

}  // namespace

}  // namespace dish_washer_test
