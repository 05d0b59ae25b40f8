/*
 * Drives an AudioSource through app frames and checks what it tells the output and what it reports
 * itself. A RecordingAudioOutput takes the place of a device and keeps a record of each sound
 * started, with its gain, loop and stopped flags, even after the sound has ended. Whether
 * something is playing follows from the clip's length and the frames run, so Play, PlayOneShot and
 * Stop act at once, while endings and gain changes show after the next frame.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace audio_source_test {

using namespace bistro::platform;

namespace {

// Frames of a quarter second: exact in binary, so lengths end exactly on frame boundaries.
constexpr float kFrame = 0.25f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto out = std::make_unique<RecordingAudioOutput>();
        // The plain pointer is taken before ownership moves to the app, and it stays good while
        // the app keeps this output.
        output = out.get();
        AudioOutput::Set(app, std::move(out));
        scene = &app.CreateScene("t");
        // The clips have no files, only lengths: two frames for one and four for the other.
        halfSecond = &app.assets().Create<AudioClip>("Half");
        halfSecond->SetLength(0.5f);
        oneSecond = &app.assets().Create<AudioClip>("One");
        oneSecond->SetLength(1.0f);
        source = scene->CreateObject("speaker")->AddComponent<AudioSource>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }

    Application app;
    RecordingAudioOutput* output = nullptr;
    Scene* scene = nullptr;
    AudioClip* halfSecond = nullptr;
    AudioClip* oneSecond = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthOfUnscaledTime) {
    // With a time scale of 0, scaled time stands still, so only unscaled time can end the sound.
    app.time().timeScale = 0.0f;  // a paused game still hears its sounds end
    source->clip = halfSecond;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(output->sounds().size(), 1u);
    EXPECT_EQ(output->last()->clip, "Half");
    EXPECT_FALSE(output->last()->loop);
    // The device is told once the clock says the sound is over.
    EXPECT_TRUE(output->last()->stopped);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainSound) {
    source->clip = halfSecond;
    source->Play();
    Frames(1);
    source->Play();
    // Half a second after the first Play. The sound still runs because the second Play, at 0.25 s,
    // moved its end to 0.75 s.
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(output->sounds()[0].stopped);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    source->clip = halfSecond;
    source->loop = true;
    source->Play();
    // Five seconds, ten times the length of the clip.
    Frames(20);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(output->last()->loop);
    EXPECT_FALSE(output->last()->stopped);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(output->last()->stopped);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
    source->PlayOneShot(oneSecond);
    Frames(2);
    source->PlayOneShot(halfSecond);
    EXPECT_EQ(output->sounds().size(), 2u);
    Frames(2);  // t = 1: the first ended, the second ends now too
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(oneSecond);
    source->PlayOneShot(halfSecond);
    source->Stop();  // takes the one-shots with it
    EXPECT_FALSE(source->IsPlaying());
    // The recorder keeps ended sounds, so the later pair sits at 2 and 3.
    EXPECT_TRUE(output->sounds()[2].stopped);
    EXPECT_TRUE(output->sounds()[3].stopped);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachPlayingSoundsByTheEndOfTheFrame) {
    source->volume = 0.5f;
    source->PlayOneShot(oneSecond, 0.5f);
    source->clip = oneSecond;
    source->Play();
    // Voices are copied out and looked up again with Find, because the order of starting is what
    // tells the two sounds apart: the one-shot came first.
    const Voice oneShot = output->sounds()[0].voice;
    const Voice main = output->sounds()[1].voice;
    // A one-shot's gain is its own scale times the source's volume, 0.5 * 0.5, while the main
    // sound has the volume alone.
    EXPECT_FLOAT_EQ(output->Find(oneShot)->gain, 0.25f);
    EXPECT_FLOAT_EQ(output->Find(main)->gain, 0.5f);

    source->volume = 0.8f;
    source->mute = true;
    Frames(1);
    EXPECT_EQ(output->Find(oneShot)->gain, 0.0f);
    EXPECT_EQ(output->Find(main)->gain, 0.0f);
    EXPECT_TRUE(source->IsPlaying());  // muted is not stopped

    source->mute = false;
    Frames(1);
    // The one-shot keeps its scale of 0.5 through the mute and takes up the new volume: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(output->Find(oneShot)->gain, 0.4f);
    EXPECT_FLOAT_EQ(output->Find(main)->gain, 0.8f);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    source->clip = oneSecond;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(output->last()->stopped);

    // Captured only from here, so the two warnings counted below belong to the two refused starts.
    ScopedLogCapture log;
    source->Play();
    source->PlayOneShot(oneSecond);
    EXPECT_FALSE(source->IsPlaying());
    // Still the one sound from before: a refused start does not reach the output.
    EXPECT_EQ(output->sounds().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioSourceTest, PositionedSoundsFadeWithDistanceFromTheMainListener) {
    source->volume = 0.8f;
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f;
    source->maxDistance = 16.0f;
    source->transform().SetPosition({8, 0, 0});
    // Without a listener there is nothing to be far from.
    EXPECT_FLOAT_EQ(source->GainFor(1.0f), 0.8f);

    SceneObject* ears = scene->CreateObject("camera");
    ears->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Main(), ears->GetComponent<AudioListener>());

    struct Case {
        glm::vec3 at;
        float blend;
        float gain;
    };
    // The gain is volume * (1 - blend + blend * minDistance / distance), with the distance held
    // between minDistance and maxDistance. The listener stands at the origin, so a source's
    // distance is the length of its position.
    const Case cases[] = {
        {{1, 0, 0}, 1.0f, 0.8f},   // inside minDistance: full
        {{8, 0, 0}, 1.0f, 0.2f},   // 2 / 8
        {{0, 0, 32}, 1.0f, 0.1f},  // beyond maxDistance: as at maxDistance, 2 / 16
        {{8, 0, 0}, 0.5f, 0.5f},   // half flat, half positioned: 0.8 * (0.5 + 0.5 * 0.25)
        {{8, 0, 0}, 0.0f, 0.8f},
    };
    for (const Case& c : cases) {
        source->transform().SetPosition(c.at);
        source->spatialBlend = c.blend;
        EXPECT_FLOAT_EQ(source->GainFor(1.0f), c.gain)
            << c.at.x << "," << c.at.z << " blend " << c.blend;
    }

    // A playing sound follows its source as it moves.
    source->spatialBlend = 1.0f;
    source->transform().SetPosition({4, 0, 0});
    source->PlayOneShot(oneSecond);
    // 0.8 * 2 / 4. At 16 units, after the move, it is 0.8 * 2 / 16 = 0.1.
    EXPECT_FLOAT_EQ(output->last()->gain, 0.4f);
    source->transform().SetPosition({16, 0, 0});
    // A move reaches a playing sound with the next frame, not with SetPosition itself.
    Frames(1);
    EXPECT_FLOAT_EQ(output->last()->gain, 0.1f);

    // With the listener gone, positioned sounds are heard at full volume again.
    ears->GetComponent<AudioListener>()->SetEnabled(false);
    EXPECT_EQ(AudioListener::Main(), nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(output->last()->gain, 0.8f);
}

TEST_F(AudioSourceTest, AClipPlayedAtAPointLeavesWhenItEnds) {
    SceneObject* ears = scene->CreateObject("camera");
    ears->AddComponent<AudioListener>();
    ears->transform().SetPosition({0, 0, 4});

    AudioSource::PlayClipAtPoint(halfSecond, {0, 0, 0}, 0.5f);
    std::vector<AudioSource*> sources = app.FindObjectsOfType<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // The fixture's own source is in the list too, so the temporary one is whichever is not it.
    AudioSource* temporary = sources[0] == source ? sources[1] : sources[0];
    EXPECT_EQ(temporary->spatialBlend, 1.0f);
    EXPECT_TRUE(temporary->IsPlaying());
    EXPECT_FLOAT_EQ(output->last()->gain, 0.125f);  // 0.5 at 4 units

    Frames(1);
    EXPECT_EQ(app.FindObjectsOfType<AudioSource>().size(), 2u);
    Frames(1);
    // After two frames the half second is over, and the temporary source is gone along with its
    // sound.
    EXPECT_EQ(app.FindObjectsOfType<AudioSource>().size(), 1u);
    EXPECT_TRUE(output->last()->stopped);
}

}  // namespace

}  // namespace audio_source_test
