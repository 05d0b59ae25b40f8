#pragma once
// A scene with a recording audio output and a few sound assets, for the presentation tests.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "presentation/ScriptableAudioSimple.h"

namespace bistro::test {

class AudioTestScene : public ::testing::Test {
protected:
    using ScriptableAudioSimple = VelmoAssets::Audio::ScriptableAudioSimple;
    using AudioTypeEnum = VelmoAssets::Audio::AudioTypeEnum;

    // Frames of a quarter second: exact in binary, so clip lengths end on frame boundaries.
    static constexpr float kFrame = 0.25f;

    AudioTestScene() {
        auto out = std::make_unique<platform::RecordingAudioOutput>();
        output = out.get();
        platform::AudioOutput::Set(app, std::move(out));
        scene = &app.CreateScene("t");
        halfSecond = &Clip("Half", 0.5f);
        oneSecond = &Clip("One", 1.0f);
    }

    platform::AudioClip& Clip(const std::string& name, float seconds) {
        platform::AudioClip& c = app.assets().Create<platform::AudioClip>(name);
        c.SetLength(seconds);
        return c;
    }

    ScriptableAudioSimple& Sound(const std::string& name, AudioTypeEnum type, float volume,
                                 platform::AudioClip* clip) {
        ScriptableAudioSimple& s = app.assets().Create<ScriptableAudioSimple>(name);
        s.audioType = type;
        s.volume = volume;
        s.audioClip = clip;
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }

    platform::Application app;
    platform::RecordingAudioOutput* output = nullptr;
    platform::Scene* scene = nullptr;
    platform::AudioClip* halfSecond = nullptr;
    platform::AudioClip* oneSecond = nullptr;
};

}  // namespace bistro::test
