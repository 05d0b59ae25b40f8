// The autoplayer's choices on small restaurants built in code.
#include <gtest/gtest.h>

#include "AutoplayFixture.h"
#include "AutoplayRoom.h"

namespace player_brain_test {

using namespace bistro;
using namespace bistro::platform;
using autoplay::AutoPlayer;

namespace {

struct PlayerBrainTest : test::AutoplayFixture {
    characters::DragInput* joystick = nullptr;
    characters::Humanoid_Player* cook = nullptr;

    // The counter room, the cook in its south-west corner.
    void Room() {
        const test::AutoplayRoom room = test::BuildCounterRoom(*this, {-4.5f, 0, -4.5f});
        joystick = room.joystick;
        cook = room.cook;
    }
};

// The view follows the scene as it changes, not only at its looks for the cook and purse.
TEST_F(PlayerBrainTest, SeesAPileAsSoonAsItIsThereAndNoLongerOnceItIsOff) {
    Room();
    Purse(0);
    AutoPlayer& player = AutoPlayer::Install(app);
    Step();
    const autoplay::WorldView& view = player.Brain().View();
    ASSERT_TRUE(view.Stacks().empty());
    economy::ResourceStack* pile = CashPile("Tip", {4, 0, -4}, 30);
    EXPECT_EQ(view.Stacks(), (std::vector<economy::ResourceStack*>{pile}));
    pile->sceneObject().SetActive(false);
    EXPECT_TRUE(view.Stacks().empty());
}

TEST_F(PlayerBrainTest, CollectsAPileAndPaysThePadWithIt) {
    Room();
    Purse(0);
    economy::ResourceStack* pile = CashPile("Tip", {4, 0, -4}, 30);
    progression::Unlockable* pad = Pad("stove2", {0, 0, 4}, 20);
    // A dearer pad the money does not reach: it must be left alone.
    progression::Unlockable* dear = Pad("frier", {-4, 0, 4}, 500);
    AutoPlayer& player = AutoPlayer::Install(app);
    Step();

    bool dragged = false, collectedFirst = false;
    int frames = 0;
    for (; frames < 3000 && !pad->IsUnlocked(); ++frames) {
        Step();
        dragged = dragged || joystick->IsDragging();
        if (pile->ResourceCount() == 0 && pad->PaidPrice() == 0) collectedFirst = true;
    }
    ASSERT_TRUE(pad->IsUnlocked()) << "chore: " << player.Brain().CurrentChoreName() << ", purse "
                                   << PurseCash() << ", pile " << pile->ResourceCount();
    EXPECT_TRUE(dragged) << "it walks by the joystick";
    EXPECT_TRUE(collectedFirst) << "nothing was paid before the pile was picked up";
    EXPECT_EQ(pile->ResourceCount(), 0);
    EXPECT_EQ(PurseCash(), 10);

    // Nothing left that it can afford: the change stays in the purse, unless it pays
    // toward the dear pad bit by bit, which is what a player does with spare cash.
    Step(300);
    EXPECT_EQ(PurseCash() + dear->PaidPrice(), 10);
    EXPECT_FALSE(dear->IsUnlocked());

    const autoplay::AutoPlayReport r = player.Report();
    EXPECT_EQ(r.cashEarned, 30);
    EXPECT_EQ(r.cashSpent, 20 + dear->PaidPrice());
    ASSERT_EQ(r.unlocks.size(), 1u);
    EXPECT_EQ(r.unlocks[0].id, "stove2");
    EXPECT_GT(r.unlocks[0].at, 0.0);
    EXPECT_LE(r.unlocks[0].at, r.gameSeconds);
    EXPECT_EQ(r.unlockablesTotal, 2);
    EXPECT_EQ(r.unlockablesUnlocked, 1);
}

}  // namespace

}  // namespace player_brain_test
