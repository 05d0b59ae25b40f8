/*
 * Checks how sound assets reach audio sources through the one AudioManager. Music goes to a single
 * looping source, flat effects to a pool of static sources, and following effects to a pool of
 * followers that track a transform; an effect at a fixed position gets a source that goes away
 * when it ends. The stored music switch mutes the music source, while the effects switch stops
 * effects before a source is made. Time moves only through Frames, in steps of a quarter second,
 * so the tests can tell exactly when a clip ends.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioTestScene.h"

namespace audio_manager_test {

using namespace bistro::platform;
using bistro::VelmoAssets::Audio::AudioManager;
using bistro::VelmoAssets::Audio::FollowingAudioSource;

namespace {

class AudioManagerTest : public bistro::test::AudioTestScene {
protected:
    // A snapshot of the manager's pool in list order, so a test must call it again after a play to
    // see sources added since. It goes through Instance(), which makes the manager if there is
    // none yet.
    std::vector<AudioSource*> StaticSources() {
        std::vector<AudioSource*> out;
        for (const auto& r : AudioManager::Instance().staticSfxSources) out.push_back(r.Get());
        return out;
    }
};

TEST_F(AudioManagerTest, FirstUseMakesOneSurvivingManagerWithALoopingMusicSource) {
    // Has to come before the first Instance() call, because that call creates the object.
    EXPECT_EQ(app.Find(AudioManager::kObjectName), nullptr);
    AudioManager& manager = AudioManager::Instance();
    EXPECT_EQ(&AudioManager::Instance(), &manager);
    SceneObject* object = app.Find(AudioManager::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->scene().isSurvivorScene());
    AudioSource* music = manager.musicSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->spatialBlend, 0.0f);
    EXPECT_FALSE(music->mute);

    app.RegisterScene("Next", [](Scene&) { return Status::Ok(); });
    app.LoadScene("Next");
    EXPECT_EQ(&AudioManager::Instance(), &manager);
}

TEST_F(AudioManagerTest, TheSwitchesAreOnForAFreshInstallAndStored) {
    EXPECT_TRUE(AudioManager::IsMusicOn());
    EXPECT_TRUE(AudioManager::IsSFXOn());
    AudioManager::SetIsMusicOn(false);
    AudioManager::SetIsSFXOn(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(app.prefs().GetInt("MusicOn", -1), 0);
    EXPECT_EQ(app.prefs().GetInt("SFXOn", -1), 0);
    EXPECT_FALSE(AudioManager::IsMusicOn());
    // A manager made while music is off starts muted.
    EXPECT_TRUE(AudioManager::Instance().musicSource->mute);
}

TEST_F(AudioManagerTest, MusicLoopsOnTheMusicSourceAndTheSwitchMutesItWithoutStopping) {
    Sound("Theme", AudioTypeEnum::music, 0.6f, halfSecond).Play2D();
    AudioSource* music = AudioManager::Instance().musicSource.Get();
    EXPECT_EQ(music->clip, halfSecond);
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
    // Eight frames are two seconds, four times the clip's length, so the source can only still be
    // playing because it loops.
    Frames(8);
    EXPECT_TRUE(music->IsPlaying());

    AudioManager::SetIsMusicOn(false);
    Frames(1);
    EXPECT_TRUE(music->IsPlaying());
    // Muting shows up as a gain of 0 on the sound that is already playing. The position in the
    // music is kept, and switching back on restores 0.6 without a new sound.
    EXPECT_EQ(output->last()->gain, 0.0f);
    AudioManager::SetIsMusicOn(true);
    Frames(1);
    EXPECT_FLOAT_EQ(output->last()->gain, 0.6f);
    EXPECT_EQ(output->sounds().size(), 1u);  // one music sound throughout
}

TEST_F(AudioManagerTest, WithEffectsOffAnEffectMakesNoSourceWhileMusicStillPlays) {
    AudioManager::SetIsSFXOn(false);
    Sound("Theme", AudioTypeEnum::music, 1.0f, oneSecond).Play2D();
    auto& click = Sound("Click", AudioTypeEnum::sfx, 1.0f, halfSecond);
    // The three ways of playing an effect are tried in turn, since each takes a different route to
    // a source and the switch has to stop them all.
    click.Play2D();
    click.PlayStatic3D(glm::vec3(1, 0, 0));
    click.PlayFollowing3D(&scene->CreateObject("cook")->transform());
    EXPECT_TRUE(StaticSources().empty());
    EXPECT_TRUE(AudioManager::Instance().followingSfxSources.empty());
    EXPECT_EQ(app.FindObjectsOfType<AudioSource>().size(), 1u);  // the music source
    EXPECT_TRUE(AudioManager::Instance().musicSource->IsPlaying());
    EXPECT_EQ(output->sounds().size(), 1u);
}

TEST_F(AudioManagerTest, OverlappingEffectsShareAFlatSourceOnlyAtTheSameVolume) {
    auto& soft = Sound("Soft", AudioTypeEnum::sfx, 0.5f, oneSecond);
    auto& loud = Sound("Loud", AudioTypeEnum::sfx, 0.8f, halfSecond);
    soft.Play2D();
    // The source is busy but already at 0.5, so the second sound overlaps the first on it.
    soft.Play2D();
    ASSERT_EQ(StaticSources().size(), 1u);
    // Volume belongs to the source, so playing at 0.8 on the busy one would also change the soft
    // sounds still heard there; a second source is made instead.
    loud.Play2D();
    ASSERT_EQ(StaticSources().size(), 2u);
    EXPECT_FLOAT_EQ(StaticSources()[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(StaticSources()[1]->volume, 0.8f);
    EXPECT_EQ(StaticSources()[1]->spatialBlend, 0.0f);
    EXPECT_EQ(output->sounds().size(), 3u);

    // Once both are quiet, the first one takes any volume again.
    Frames(4);
    // Four frames are one second, enough for both clips to end. The search starts from the front
    // of the pool, so the idle first source is taken and set to 0.8, although the second already
    // has that volume.
    loud.Play2D();
    EXPECT_EQ(StaticSources().size(), 2u);
    EXPECT_FLOAT_EQ(StaticSources()[0]->volume, 0.8f);
    EXPECT_TRUE(StaticSources()[0]->IsPlaying());
    EXPECT_FALSE(StaticSources()[1]->IsPlaying());
}

TEST_F(AudioManagerTest, MusicCannotBePositioned) {
    auto& theme = Sound("Theme", AudioTypeEnum::music, 1.0f, oneSecond);
    ScopedLogCapture log;
    theme.PlayStatic3D(glm::vec3(0));
    theme.PlayFollowing3D(&scene->CreateObject("cook")->transform());
    // One error for each call; the sounds are refused rather than played flat.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Playing audio of type music in 3D is not supported"));
    EXPECT_EQ(log.lines()[0].text, "Playing audio of type music in 3D is not supported");
    EXPECT_TRUE(output->sounds().empty());
    EXPECT_FALSE(AudioManager::Instance().musicSource->IsPlaying());
}

TEST_F(AudioManagerTest, AStaticEffectPlaysOnceWhereTheTransformWas) {
    SceneObject* pad = scene->CreateObject("pad");
    pad->transform().SetPosition({3, 0, 5});
    Sound("Unlock", AudioTypeEnum::sfx, 0.7f, halfSecond).PlayStatic3D(&pad->transform());
    // The position was copied when the sound started, so moving the pad afterwards must not move
    // the source.
    pad->transform().SetPosition({0, 0, 0});

    AudioSource* at = nullptr;
    for (AudioSource* s : app.FindObjectsOfType<AudioSource>()) {
        // The music source is flat with a blend of 0, so a blend of 1 picks out the effect's
        // source.
        if (s->spatialBlend == 1.0f) at = s;
    }
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->transform().position(), glm::vec3(3, 0, 5));
    EXPECT_FLOAT_EQ(at->volume, 0.7f);
    EXPECT_EQ(output->last()->clip, "Half");
    // Two frames cover the half-second clip, after which its source is removed.
    Frames(2);
    EXPECT_EQ(app.FindObjectsOfType<AudioSource>().size(), 1u);  // only the music source left
}

TEST_F(AudioManagerTest, AFollowingEffectRidesWithItsTargetThenLetsGo) {
    SceneObject* cook = scene->CreateObject("cook");
    cook->transform().SetPosition({1, 0, 0});
    auto& steps = Sound("Steps", AudioTypeEnum::sfx, 0.4f, oneSecond);
    steps.PlayFollowing3D(&cook->transform());

    ASSERT_EQ(AudioManager::Instance().followingSfxSources.size(), 1u);
    FollowingAudioSource* follower = AudioManager::Instance().followingSfxSources[0].Get();
    EXPECT_EQ(follower->sceneObject().name(), "_FollowingAudioSource");
    EXPECT_EQ(follower->transform().parent(), &AudioManager::Instance().transform());
    EXPECT_EQ(follower->Source()->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(follower->Source()->volume, 0.4f);
    EXPECT_EQ(follower->FollowTarget(), &cook->transform());

    for (float x : {1.0f, 2.0f, 3.0f}) {  // t = 0.25, 0.5, 0.75
        cook->transform().SetPosition({x, 0, 0});
        Frames(1);
        // The follower takes over the target's position during the frame, so the move made just
        // before is already visible.
        EXPECT_EQ(follower->transform().position(), glm::vec3(x, 0, 0));
    }
    cook->transform().SetPosition({4, 0, 0});
    Frames(1);  // t = 1: the sound has just ended, so it lets go where it was
    EXPECT_FALSE(follower->HasFollowTarget());
    EXPECT_EQ(follower->FollowTarget(), nullptr);
    EXPECT_EQ(follower->transform().position(), glm::vec3(3, 0, 0));
    Frames(1);
    EXPECT_EQ(follower->transform().position(), glm::vec3(3, 0, 0));

    // An idle follower is reused; a busy one makes another.
    steps.PlayFollowing3D(&cook->transform());
    // The call above made the first follower busy again, so this one adds a second; the reused one
    // keeps its place at index 0.
    steps.PlayFollowing3D(&cook->transform());
    EXPECT_EQ(AudioManager::Instance().followingSfxSources.size(), 2u);
    EXPECT_EQ(AudioManager::Instance().followingSfxSources[0].Get(), follower);
}

TEST_F(AudioManagerTest, AFollowerWhoseTargetIsDestroyedLetsGo) {
    SceneObject* customer = scene->CreateObject("customer");
    Sound("Yum", AudioTypeEnum::sfx, 1.0f, oneSecond).PlayFollowing3D(&customer->transform());
    FollowingAudioSource* follower = AudioManager::Instance().followingSfxSources[0].Get();
    app.Destroy(customer);
    Frames(1);
    EXPECT_FALSE(follower->HasFollowTarget());
    // Losing the target ends only the following: a quarter of the one-second clip has passed, and
    // the rest plays on where the follower is.
    EXPECT_TRUE(follower->Source()->IsPlaying());
}

}  // namespace

}  // namespace audio_manager_test
