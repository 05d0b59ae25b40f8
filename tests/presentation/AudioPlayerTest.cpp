/*
 * Checks the single AudioPlayer and the animator components that play through it. Animators hold
 * no source: they pass clips to the current player's source, and their own mute flag blocks only
 * playing. The player's mute setting lives in the stored preferences, so it can be read and
 * changed while no player exists.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "presentation/AnimatorAudioPlayer.h"
#include "presentation/AudioPlayer.h"
#include "presentation/AudioTestScene.h"

namespace audio_player_test {

using namespace bistro::platform;
using bistro::presentation::AnimatorAudioPlayer;
using bistro::presentation::AudioPlayer;

namespace {

class AudioPlayerTest : public bistro::test::AudioTestScene {
protected:
    AudioPlayer* MakePlayer() {
        SceneObject* o = scene->CreateObject("player");
        auto* src = o->AddComponent<AudioSource>();
        // The source is set inside the callback so that the player already has it when it applies
        // the stored mute on creation.
        return o->AddComponentWith<AudioPlayer>(
            [&](AudioPlayer& p) { p.audioSource = Ref<AudioSource>(src); });
    }
};

TEST_F(AudioPlayerTest, AnimationSoundsPlayOnThePlayerUnlessAnAnimatorIsMuted) {
    AnimatorAudioPlayer* chef = scene->CreateObject("chef")->AddComponent<AnimatorAudioPlayer>();
    chef->PlayAudio(halfSecond);  // no player yet: nothing
    EXPECT_TRUE(output->sounds().empty());

    AudioPlayer* player = MakePlayer();
    EXPECT_EQ(AudioPlayer::Instance(), player);
    chef->PlayAudio(halfSecond);
    chef->PlayAudio(oneSecond);  // one-shots overlap
    ASSERT_EQ(output->sounds().size(), 2u);
    EXPECT_TRUE(player->audioSource->IsPlaying());

    chef->mute = true;
    chef->PlayAudio(halfSecond);
    EXPECT_EQ(output->sounds().size(), 2u);
    // The animators share the player's source, so one stop ends both overlapping sounds.
    chef->StopAudio();  // stopping is not muted
    EXPECT_FALSE(player->audioSource->IsPlaying());
}

TEST_F(AudioPlayerTest, TheStoredMuteIsAppliedWhenCreatedAndFlippedByChangeMute) {
    EXPECT_FALSE(AudioPlayer::SettingMute());
    // Must be stored before the player is made, since this part checks that creation picks it up;
    // 1 means muted.
    app.prefs().SetInt("AudioPlayer", 1);
    AudioPlayer* player = MakePlayer();
    EXPECT_TRUE(player->audioSource->mute);

    AudioPlayer::ChangeMute();
    EXPECT_EQ(app.prefs().GetInt("AudioPlayer", -1), 0);
    EXPECT_FALSE(player->audioSource->mute);
    AudioPlayer::ChangeMute();
    EXPECT_EQ(app.prefs().GetInt("AudioPlayer", -1), 1);
    EXPECT_TRUE(player->audioSource->mute);
}

TEST_F(AudioPlayerTest, TheInstanceIsClearedWhenItsObjectGoes) {
    AudioPlayer* player = MakePlayer();
    app.Destroy(&player->sceneObject());
    EXPECT_EQ(AudioPlayer::Instance(), nullptr);
    // Without a player, playing and stopping do nothing instead of failing.
    AudioPlayer::Play(halfSecond);
    AudioPlayer::Stop();
    AudioPlayer::ChangeMute();  // still stored without a player
    // Nothing was stored before, which reads as not muted, so a single flip gives true.
    EXPECT_TRUE(AudioPlayer::SettingMute());
    EXPECT_TRUE(output->sounds().empty());
}

}  // namespace

}  // namespace audio_player_test
