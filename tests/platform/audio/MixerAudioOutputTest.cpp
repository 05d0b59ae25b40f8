/*
 * Runs the mixer-backed output against named SDL drivers, from opening the device through decoding
 * and starting clips to stopping them. An output whose driver cannot be opened falls back to the
 * dummy one, so starting a sound still yields a voice. A clip that cannot be decoded yields an
 * empty voice instead. The last test puts the mixer under an AudioSource and shows that playing is
 * still timed by app frames, not by the device.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
// tests/platform/audio
#include "platform/audio/TestWav.h"

namespace mixer_audio_output_test {

using namespace bistro::platform;
using bistro::test::TempAudioDir;

namespace {

// Every test names its driver, so none depends on whether this machine has a sound card.
class MixerAudioOutputTest : public ::testing::Test {
protected:
    MixerAudioOutputTest() {
        clip = &app.assets().Create<AudioClip>("Beep");
        // 5512 frames at 22050 a second are a hair under 0.25 s, so two frames of 0.125 s outlast
        // the clip.
        clip->file = dir.Write("beep.wav", {1, 22050, 16, 5512}).string();
    }

    // Declared first, so the folder is there before the clip is written and is removed only after
    // the app is gone.
    TempAudioDir dir;
    Application app;
    AudioClip* clip = nullptr;
};

TEST_F(MixerAudioOutputTest, WithoutTheDeviceItFallsBackToTheDummyDriverAndSaysSoOnce) {
    // Capturing starts before the output is made, so a message is caught at whatever point the
    // device is opened.
    ScopedLogCapture log;
    MixerAudioOutput output("no-such-driver");
    const Voice first = output.Start(*clip, 1.0f, false);
    const Voice second = output.Start(*clip, 0.5f, true);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // Two starts of one clip are separate voices, so the gain and the stops below touch only the
    // second.
    EXPECT_NE(first, second);
    EXPECT_EQ(output.driverName(), "dummy");
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "dummy audio driver"));
    output.SetGain(second, 0.0f);
    output.Stop(second);
    output.Stop(second);  // already stopped: nothing
}

TEST_F(MixerAudioOutputTest, SdlsOwnChoiceOpensOrFallsBack) {
    ScopedLogCapture log;
    MixerAudioOutput output;
    EXPECT_TRUE(output.Open());
    EXPECT_FALSE(output.driverName().empty());
    // Either outcome passes: no message if a device opens, one if the output falls back.
    EXPECT_LE(log.Count(LogLevel::Info), 1);
    EXPECT_TRUE(output.Start(*clip, 1.0f, false));
}

TEST_F(MixerAudioOutputTest, TheNamedDriverOpensWithoutComment) {
    ScopedLogCapture log;
    MixerAudioOutput output("dummy");
    EXPECT_TRUE(output.Open());
    EXPECT_EQ(output.driverName(), "dummy");
    // No line of any level, unlike the fallback to the same driver, which is announced.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MixerAudioOutputTest, AClipThatCannotBeDecodedIsSilentWithOneWarning) {
    // Begins like a WAV file but holds no readable chunks, so it is found, opened and then fails
    // to decode.
    std::ofstream(dir.path / "broken.wav") << "RIFF....WAVEnot really";
    AudioClip& broken = app.assets().Create<AudioClip>("Broken");
    broken.file = (dir.path / "broken.wav").string();
    AudioClip& unfiled = app.assets().Create<AudioClip>("Unfiled");
    unfiled.SetLength(1.0f);

    MixerAudioOutput output("dummy");
    ScopedLogCapture log;
    EXPECT_FALSE(output.Start(broken, 1.0f, false));
    EXPECT_FALSE(output.Start(broken, 1.0f, false));
    EXPECT_FALSE(output.Start(unfiled, 1.0f, false));  // made in code: nothing to decode
    // The second try at the broken clip adds no warning, and neither does the clip without a file.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(MixerAudioOutputTest, DecodingMeasuresTheSameLengthAsTheHeader) {
    MixerAudioOutput output("dummy");
    const std::optional<float> decoded = output.DecodedLength(*clip);
    ASSERT_TRUE(decoded);
    // The 5 ms margin leaves room for rounding in the decoder's own count.
    EXPECT_NEAR(*decoded, clip->length(), 0.005f);
}

TEST_F(MixerAudioOutputTest, SourcesOnTheMixerKeepTheClocksView) {
    // Replaces the app's output before the source starts anything.
    AudioOutput::Set(app, std::make_unique<MixerAudioOutput>("dummy"));
    Scene& scene = app.CreateScene("t");
    AudioSource* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = clip;  // 0.25 s
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    // Simulated time: the frames run at once, so the device has had no real quarter second to play
    // in.
    app.Frame(0.125f);
    EXPECT_TRUE(source->IsPlaying());
    app.Frame(0.125f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

}  // namespace mixer_audio_output_test
