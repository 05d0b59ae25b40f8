/*
 * Loads four sound assets by name from the real data directory and checks that each has a clip
 * with a length above zero. Exactly one of them must be typed as music.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "presentation/PresentationClasses.h"
#include "presentation/ScriptableAudioSimple.h"

namespace presentation_classes_test {

using namespace bistro::platform;
using bistro::VelmoAssets::Audio::AudioTypeEnum;
using bistro::VelmoAssets::Audio::ScriptableAudioSimple;

namespace {

TEST(PresentationClassesTest, TheShippedSoundsLoadWithClipsOfKnownLength) {
    bistro::presentation::RegisterPresentationClasses();
    bistro::presentation::RegisterPresentationClasses();  // twice is harmless
    AppConfig config;
    config.dataDir = BISTRO_DATA_DIR;
    Application app(std::move(config));
    // The lengths must come from the files themselves, not from a decoder.
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());

    int music = 0;
    for (const char* name : {"ClickSound", "PopSound", "CoinSound", "Music"}) {
        auto* s = app.assets().Load<ScriptableAudioSimple>(name);
        // These two checks end the test on failure, because the lines after them use the asset and
        // its clip through the pointers.
        ASSERT_NE(s, nullptr) << name;
        ASSERT_NE(s->GetAudioClip(), nullptr) << name;
        EXPECT_GT(s->GetAudioClip()->length(), 0.0f) << name;
        if (s->audioType == AudioTypeEnum::music) {
            ++music;
            EXPECT_NEAR(s->GetAudioClip()->length(), 2.0f, 0.001f);  // two bars at 120 bpm
        }
    }
    // Without this count the length check inside the branch could be skipped unnoticed: if no
    // sound were typed as music, it would never run.
    EXPECT_EQ(music, 1);
}

}  // namespace

}  // namespace presentation_classes_test
