// The cook of the shipped world 1 walks at the remote player speed: the remote default
// speed, the rewarded boost's remote multiplier and the speed upgrade all count.
#include <gtest/gtest.h>

#include "characters/humanoids/MovementSpeedUpgradeManager.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "platform/core/Application.h"
#include "platform/data/AssetDatabase.h"
#include "services/remote/PlayerSpeedRemote.h"
#include "support/World1Boot.h"

namespace world1_player_speed_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

TEST(World1PlayerSpeedTest, CookWalksAtTheRemoteSpeedBoostedAndUpgraded) {
    Application app{test::ShippedDataConfig()};
    ASSERT_TRUE(test::BootWorld1(app));
    auto* player = app.FindObjectOfType<characters::Humanoid_Player>();
    ASSERT_NE(player, nullptr);
    auto* boost = player->GetComponent<characters::PlayerSpeedBoost>();
    ASSERT_NE(boost, nullptr) << "the remote player speed has a reader in world 1";
    ASSERT_NE(boost->remote, nullptr);
    const auto speed = [&] { return player->GetMovement()->LinearSpeed(); };
    EXPECT_FLOAT_EQ(speed(), boost->remote->DefaultSpeed());

    auto* remote = app.assets().Load<services::PlayerSpeedRemote>("PlayerSpeedRemote");
    ASSERT_EQ(remote, boost->remote);
    remote->remoteObject.defaultSpeed = 6.0f;
    remote->remoteObject.multiplier = 1.5f;
    boost->ApplySpeed();
    EXPECT_FLOAT_EQ(speed(), 6.0f);
    boost->SetIsEnabled(true);
    EXPECT_FLOAT_EQ(speed(), 9.0f);

    // The upgrade's second level is 5.5 over a first of 5: a tenth faster, boost or not.
    auto* upgrade = player->GetComponent<characters::MovementSpeedUpgradeManager>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->speedUpgrade->MinValue(), 5.0f);
    upgrade->speedUpgrade->Upgrade();
    EXPECT_FLOAT_EQ(speed(), 6.0f * 1.1f * 1.5f);
    boost->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(speed(), 6.6f);
}

}  // namespace

}  // namespace world1_player_speed_test
