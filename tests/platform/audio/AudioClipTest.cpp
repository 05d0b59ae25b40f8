/*
 * Checks how an AudioClip learns its length: from the header of a WAV file, or from SetLength when
 * it is made in code. The tests write their files into a temporary folder that lasts as long as
 * the TempAudioDir object, then point a clip's file at them. Relative names are looked up under
 * the audio folder of the app's data directory, and a file that cannot be read gives a length of 0
 * and a warning.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
// tests/platform/audio
#include "platform/audio/TestWav.h"

namespace audio_clip_test {

using namespace bistro::platform;
using bistro::test::TempAudioDir;
using bistro::test::WavSpec;

namespace {

TEST(AudioClipTest, LengthComesFromTheWavHeader) {
    TempAudioDir dir;
    struct Case {
        const char* name;
        WavSpec spec;
        float seconds;
    };
    // A spec is channels, sample rate, bits, frames, extra chunk and bytes kept. The length is
    // frames over rate, whatever the channels: 11025 / 44100 = 0.25 s in stereo. The cut file
    // keeps 22050 bytes, which at 2 bytes a frame are 11025 frames, or 0.5 s.
    const Case cases[] = {
        {"mono16.wav", {1, 22050, 16, 11025}, 0.5f},
        {"stereo16.wav", {2, 44100, 16, 11025}, 0.25f},
        {"mono8.wav", {1, 8000, 8, 12000}, 1.5f},
        // A metadata chunk of odd size before the samples is skipped with its padding byte.
        {"tagged.wav", {1, 22050, 16, 22050, true}, 1.0f},
        // A file cut short plays only what it holds.
        {"cut.wav", {1, 22050, 16, 22050, false, 22050}, 0.5f},
    };
    Application app;
    for (const Case& c : cases) {
        AudioClip& clip = app.assets().Create<AudioClip>(c.name);
        clip.file = dir.Write(c.name, c.spec).string();
        EXPECT_FLOAT_EQ(clip.length(), c.seconds) << c.name;
    }
}

TEST(AudioClipTest, RelativeFilesAreUnderTheDataFoldersAudio) {
    TempAudioDir dir;
    // The folder has to exist before the file can be renamed into it.
    std::filesystem::create_directories(dir.path / "audio");
    const auto written = dir.Write("beep.wav", {1, 10000, 16, 2500});
    std::filesystem::rename(written, dir.path / "audio" / "beep.wav");

    AppConfig config;
    // Set before the Application is built, as the config is moved into it.
    config.dataDir = dir.path;
    Application app(std::move(config));
    AudioClip& clip = app.assets().Create<AudioClip>("Beep");
    clip.file = "beep.wav";
    EXPECT_EQ(clip.ResolvedPath(), dir.path / "audio" / "beep.wav");
    EXPECT_FLOAT_EQ(clip.length(), 0.25f);
}

TEST(AudioClipTest, AClipWhoseLengthCannotBeToldPlaysForNoTimeWithOneWarning) {
    TempAudioDir dir;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a clip reads it.
    std::ofstream(dir.path / "noise.wav") << "this is not a sound";
    Application app;
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    ScopedLogCapture log;
    for (const char* file : {"noise.wav", "missing.wav"}) {
        AudioClip& clip = app.assets().Create<AudioClip>(file);
        clip.file = (dir.path / file).string();
        EXPECT_EQ(clip.length(), 0.0f) << file;
        EXPECT_EQ(clip.length(), 0.0f) << file;  // asked again: no second warning
    }
    // One warning for each of the two files, though each length was asked for twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FALSE(ReadWavInfo(dir.path / "noise.wav"));
}

TEST(AudioClipTest, AClipMadeInCodeHasTheLengthItIsGiven) {
    Application app;
    AudioClip& clip = app.assets().Create<AudioClip>("Tone");
    // With neither a file nor a given length there is nothing to measure.
    EXPECT_EQ(clip.length(), 0.0f);
    clip.SetLength(2.5f);
    EXPECT_EQ(clip.length(), 2.5f);
    EXPECT_TRUE(clip.ResolvedPath().empty());
}

}  // namespace

}  // namespace audio_clip_test
