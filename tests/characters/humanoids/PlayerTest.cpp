/*
 * Runs the player character through whole frames on a small floor and checks chef mode, joystick
 * steering, skating and boosted speeds, the skating model, speed upgrades and carrying feedback. A
 * test adds components with their fields set, then lets a Step activate them, and reads the
 * outcome from the character's movement, item holder and body. That order matters, because the
 * first activation replaces state such as chef mode, the boost switch and the starting speed.
 * Audio and vibration go to recording outputs, so requests can be counted and their clip or
 * duration read.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/MovementSpeedUpgradeManager.h"
#include "characters/humanoids/WorkerMovementSpeedUpgradeManager.h"
#include "characters/player/ItemHolderVibrationManager.h"
#include "characters/player/PlayerRollerSkateManager.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "characters/player/PlayerTrigger.h"
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "frenzy/FrenzyManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/input/Pointer.h"
#include "platform/sdk/Vibrator.h"
#include "presentation/ScriptableAudioSimple.h"
#include "presentation/VibrationManager.h"

namespace player_test {

using namespace bistro;
using namespace bistro::platform;
using characters::Humanoid_Player;
using characters::PlayerSpeedBoost;
using Mode = characters::Movement_DirectionalNavMesh::ModeEnum;

namespace {

struct PlayerTest : test::HumanoidFixture {
    PlayerTest() {
        Floor(12, 12);
        Surface();
    }
    // The settings are created among the application's assets, so a test holds only a reference
    // and gives a component the address. The two values are the inputs of the speed arithmetic:
    // the base speed and the factor that applies while the boost is on.
    services::PlayerSpeedRemote& Remote(float defaultSpeed, float multiplier) {
        auto& r = app.assets().Create<services::PlayerSpeedRemote>("PlayerSpeed");
        r.remoteObject.defaultSpeed = defaultSpeed;
        r.remoteObject.multiplier = multiplier;
        return r;
    }
};

TEST_F(PlayerTest, FirstActivationWalksByJoystickWithHandsOnAndCollisionsOn) {
    Humanoid_Player* p = Player({0, 0, 0});
    p->SetChefMode(true);  // before its first activation, which switches it off
    Step();
    EXPECT_FALSE(p->ChefMode());
    EXPECT_EQ(p->GetMovement()->Mode(), Mode::directional);
    EXPECT_TRUE(p->GetMovement()->InputConnected());
    EXPECT_TRUE(p->GetItemHolder()->IsActive());
    EXPECT_TRUE(p->GetBody()->detectCollisions);
}

TEST_F(PlayerTest, InChefModeTheJoystickDoesNothingTheStackHidesAndBodiesPassThrough) {
    items::ItemInfo& tomato = Kind("Tomato");
    Joystick();
    Humanoid_Player* p = Player({-2, 0, 0});
    Step();
    characters::PlayerItemHolder* hands = p->GetItemHolder();
    // An item has to be carried before chef mode begins, otherwise the hidden and restored stack
    // could not be observed.
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    SceneObject& stack = hands->ItemHolder().sceneObject();
    // Connected after the first Step, so nothing raised during activation is counted. Entering
    // chef mode brings the count to 1 and leaving it to 2.
    int activeChanges = 0;
    EventConnection c = hands->IsActiveChanged.Connect([&] { ++activeChanges; });

    // A trigger pad the cook stands in, as a station's.
    SceneObject* pad = scene.CreateObject("Pad");
    pad->transform().SetPosition(glm::vec3(-2, 0.5f, 0));
    auto* box = pad->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(2.0f);
    // The listener adds 1 only when the body reported by the pad is this cook, so another body
    // inside the pad would not raise the count.
    int stays = 0;
    pad->AddComponent<characters::PlayerTrigger>()->onStay.AddListener(
        [&](Humanoid_Player* who) { stays += who == p; });
    Step(2);
    // The pad must be seen reporting the cook first. Without this, the zero count in chef mode
    // could also come from a pad that never worked.
    ASSERT_GT(stays, 0);

    p->SetChefMode(true);
    EXPECT_EQ(p->GetMovement()->Mode(), Mode::path);
    EXPECT_FALSE(stack.activeSelf()) << "the carried stack is hidden";
    EXPECT_FALSE(hands->IsActive());
    EXPECT_FALSE(hands->CanAddItem(Make(tomato)));
    // The refusal is tested twice, by asking the holder and by attempting the add through the
    // helper, so neither route can put an item on a hidden stack.
    EXPECT_FALSE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    EXPECT_EQ(activeChanges, 1);
    EXPECT_FALSE(p->GetBody()->detectCollisions);
    // Cleared so that only stays reported while collisions are off are counted.
    stays = 0;
    Step(2);
    EXPECT_EQ(stays, 0) << "other bodies pass through the cook";

    Pointer& pointer = Pointer::Of(app);
    // The press gets a frame of its own to become the anchor before the pointer moves 80 pixels to
    // the right. The pointer is never lifted, so this same drag is still held when chef mode ends.
    pointer.PointerDown(Pointer::kMouse, {500, 500});
    Step();
    pointer.PointerMove(Pointer::kMouse, {580, 500});
    // Taken after the move but before a frame has handled it, so a single frame of steering would
    // already make the exact comparison fail.
    const glm::vec3 at = Pos(p);
    Step(10);
    EXPECT_EQ(Pos(p), at) << "the joystick does not move the cook";

    p->SetChefMode(false);
    EXPECT_TRUE(stack.activeSelf());
    EXPECT_TRUE(hands->CanAddItem(Make(tomato)));
    EXPECT_EQ(activeChanges, 2);
    Step(10);
    // No new press is made: the held drag to the right takes effect again, and ten frames carry
    // the cook more than half a unit along x.
    EXPECT_GT(Pos(p).x, at.x + 0.5f) << "steering again";
}

TEST_F(PlayerTest, TheBoostMultipliesTheSkatingSpeedAndOffReturnsExactlyToIt) {
    auto& remote = Remote(3.3f, 1.7f);
    Humanoid_Player* p = Player({0, 0, 0}, /*speed=*/1.0f);
    SceneObject* effect = scene.CreateObject("BoostTrail");
    // The walker starts with a speed of 1.0, so a speed read later that matches the remote values
    // can only have been set by the boost component.
    auto* boost = p->sceneObject().AddComponentWith<PlayerSpeedBoost>([&](PlayerSpeedBoost& b) {
        b.remote = &remote;
        b.rollerSkateMultiplier = 1.3f;
        b.effect = Ref<SceneObject>(effect);
    });
    EXPECT_TRUE(boost->IsEnabled()) << "on until first activated";
    Step();
    // The base speed times the skating factor is 3.3 * 1.3 = 4.29. The remote multiplier of 1.7
    // stays out of it until the boost is on, when the speed becomes about 7.29.
    const float skating = 3.3f * 1.3f;
    EXPECT_FALSE(boost->IsEnabled());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(p->GetMovement()->LinearSpeed(), skating);
    // The navigation agent keeps a speed of its own, so it is checked separately from the
    // movement's.
    EXPECT_FLOAT_EQ(p->GetMovement()->Agent()->speed, skating);

    int speedChanges = 0;
    // Connected once the skating speed is in place, so the count covers the boost alone: one
    // change for switching on, none for the repeat, one for switching off.
    EventConnection c = p->GetMovement()->SpeedChanged.Connect([&] { ++speedChanges; });
    boost->SetIsEnabled(true);
    EXPECT_EQ(p->GetMovement()->LinearSpeed(), skating * 1.7f);
    EXPECT_TRUE(effect->activeSelf());
    boost->SetIsEnabled(true);  // the same value does nothing
    EXPECT_EQ(speedChanges, 1);
    boost->SetIsEnabled(false);
    // Compared without tolerance on purpose. Dividing the boosted speed by 1.7 could leave a
    // rounding error, and repeated boosts would then let the speed drift.
    EXPECT_EQ(p->GetMovement()->LinearSpeed(), skating) << "exactly back";
    EXPECT_EQ(p->GetMovement()->LinearSpeed(), boost->NonBoostedSpeed());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(speedChanges, 2);
}

TEST_F(PlayerTest, TheCookPutsOnTheSkatingModelWhenFirstActivated) {
    auto& skates = app.assets().Create<characters::HumanoidGraphicInfo>("Skater");
    skates.graphicTemplate = Ref<characters::HumanoidGraphic>(ModelTemplate("Skater"));
    Humanoid_Player* p = Player({0, 0, 0});
    p->sceneObject().AddComponentWith<characters::PlayerRollerSkateManager>(
        [&](characters::PlayerRollerSkateManager& m) { m.rollerSkateGraphicInfo = &skates; });
    // Nothing is worn until the first activation, which ties the model found after the Step to
    // that activation.
    EXPECT_EQ(p->GetGraphicManager()->GetHumanoidGraphic(), nullptr);
    Step();
    characters::HumanoidGraphic* worn = p->GetGraphicManager()->GetHumanoidGraphic();
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(worn, skates.Template()) << "an instance from the pool, not the template";
    EXPECT_EQ(worn->transform().parent(), &p->transform());
    EXPECT_TRUE(worn->sceneObject().activeInHierarchy());
}

TEST_F(PlayerTest, SpeedUpgradesSetTheSpeedAndWorkersRunFasterInAFrenzy) {
    auto& upgrade = app.assets().Create<frame::UpgradeInfo_Float>("WalkUp");
    upgrade.key = "walkUp";
    // Both characters start at the first value, 2.0, and one Upgrade takes them to 2.5. The two
    // managers share this one asset, so a single call has to reach both.
    upgrade.values = {{2.0f, {0}}, {2.5f, {100}}, {3.0f, {200}}};
    auto* frenzy = scene.CreateObject("Frenzy")->AddComponentWith<frenzy::FrenzyManager>(
        [](frenzy::FrenzyManager& f) { f.multiplier = 2.0f; });

    characters::Movement_NavMesh* cook = Walker("Chef", {-3, 0, 0});
    cook->sceneObject().AddComponentWith<characters::MovementSpeedUpgradeManager>(
        [&](characters::MovementSpeedUpgradeManager& m) { m.speedUpgrade = &upgrade; });
    characters::Movement_NavMesh* porter = Walker("Porter", {3, 0, 0});
    porter->sceneObject().AddComponentWith<characters::WorkerMovementSpeedUpgradeManager>(
        [&](characters::WorkerMovementSpeedUpgradeManager& m) { m.speedUpgrade = &upgrade; });
    // The frenzy manager is present but off during this frame: the porter reads 2.0, not the 4.0
    // that its multiplier would give.
    Step();
    EXPECT_FLOAT_EQ(cook->LinearSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(porter->LinearSpeed(), 2.0f);

    // No Step follows the upgrade or the frenzy switches, so the new speeds must be applied within
    // the calls themselves and not in a later frame.
    upgrade.Upgrade();
    EXPECT_FLOAT_EQ(cook->LinearSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(porter->LinearSpeed(), 2.5f);
    frenzy->SetIsEnabled(true);
    EXPECT_FLOAT_EQ(cook->LinearSpeed(), 2.5f) << "the frenzy is for workers";
    // The upgraded 2.5 times the frenzy multiplier of 2.0 is 5.0. Ending the frenzy returns the
    // porter to 2.5, not to the 2.0 it began with.
    EXPECT_FLOAT_EQ(porter->LinearSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(porter->Agent()->speed, 5.0f);
    frenzy->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(porter->LinearSpeed(), 2.5f);

    // Gone characters stop listening to the upgrade, which outlives them.
    app.Destroy(&cook->sceneObject());
    app.Destroy(&porter->sceneObject());
    EXPECT_FALSE(upgrade.Upgraded.HasListeners());
    // Upgrading and starting a frenzy once more with both characters gone would run any handler
    // left behind on a destroyed object. There is nothing to compare here; the calls only have to
    // complete.
    upgrade.Upgrade();
    frenzy->SetIsEnabled(true);
}

TEST_F(PlayerTest, CarryingFeedbackVibratesAndSoundsExceptInChefMode) {
    auto out = std::make_unique<RecordingAudioOutput>();
    // The plain pointer is taken before the move because the application owns the recorder
    // afterwards. The vibrator below is handled the same way.
    RecordingAudioOutput* sounds = out.get();
    AudioOutput::Set(app, std::move(out));
    auto v = std::make_unique<RecordingVibrator>();
    RecordingVibrator* vibrator = v.get();
    Vibrator::Set(app, std::move(v));
    scene.CreateObject("Vibration")->AddComponent<MonetizationTools::VibrationManager>();
    // Switched on explicitly so that the request counts do not depend on the setting's default.
    MonetizationTools::VibrationManager::SetIsVibrationOn(true);

    auto& pickClip = app.assets().Create<AudioClip>("pick");
    auto& dropClip = app.assets().Create<AudioClip>("drop");
    auto sound = [&](const char* name, AudioClip& clip) {
        auto& s = app.assets().Create<VelmoAssets::Audio::ScriptableAudioSimple>(name);
        s.audioType = VelmoAssets::Audio::AudioTypeEnum::sfx;
        s.audioClip = &clip;
        return &s;
    };
    auto& added = app.assets().Create<presentation::VibrationProperties>("Added");
    // The two durations differ, so the last request tells which event caused it: 20 for an added
    // item, 35 for a released one.
    added.duration = 20;
    auto& released = app.assets().Create<presentation::VibrationProperties>("Released");
    released.duration = 35;

    items::ItemInfo& tomato = Kind("Tomato");
    Humanoid_Player* p = Player({0, 0, 0});
    p->sceneObject().AddComponentWith<characters::ItemHolderVibrationManager>(
        [&](characters::ItemHolderVibrationManager& m) {
            m.itemAddedVibration = &added;
            m.itemReleasedVibration = &released;
            m.itemAddedAudio = sound("PickSound", pickClip);
            m.itemReleasedAudio = sound("DropSound", dropClip);
        });
    Step();
    characters::PlayerItemHolder* hands = p->GetItemHolder();
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    ASSERT_EQ(vibrator->requests().size(), 1u);
    EXPECT_EQ(vibrator->requests().back().milliseconds, 20);
    ASSERT_NE(sounds->last(), nullptr);
    EXPECT_EQ(sounds->last()->clip, "pick");
    Step();
    // The second item is needed later: one is released with feedback, and the other remains to be
    // released in chef mode.
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(tomato), hands));
    ASSERT_EQ(vibrator->requests().size(), 2u);

    Step();
    ASSERT_NE(hands->ReleaseUsableItem(), nullptr);
    ASSERT_EQ(vibrator->requests().size(), 3u);
    EXPECT_EQ(vibrator->requests().back().milliseconds, 35);
    EXPECT_EQ(sounds->last()->clip, "drop");
    // The baseline for chef mode, where the number of sounds must stay as it is.
    const std::size_t soundCount = sounds->sounds().size();

    p->SetChefMode(true);
    Step();
    // An item can still be released in chef mode and the call must return it. Only the vibration
    // and the sound are left out, so both counts stay unchanged.
    ASSERT_NE(hands->ReleaseUsableItem(), nullptr);
    EXPECT_EQ(vibrator->requests().size(), 3u);
    EXPECT_EQ(sounds->sounds().size(), soundCount);
}

}  // namespace

}  // namespace player_test
