/*
 * Supplies ScriptableAudio with a fixed clip and extends its description with that clip and a
 * check on it.
 */
#pragma once
// A sound asset that always plays the same clip.
#include "platform/audio/AudioClip.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::VelmoAssets::Audio {

class ScriptableAudioSimple : public ScriptableAudio {
public:
    static constexpr const char* kClassName = "ScriptableAudioSimple";

    // Null until set; the rule in Describe fails for a sound left without a clip.
    platform::AudioClip* audioClip = nullptr;

    platform::AudioClip* GetAudioClip() override { return audioClip; }

    template <class B>
    static void Describe(B& b) {
        // Adds audioType, volume and the volume range rule, which would otherwise be missing for
        // this class.
        ScriptableAudio::Describe(b);
        b.Field("audioClip", &ScriptableAudioSimple::audioClip);
        b.Rule("audioClip", "must name a clip",
               [](const ScriptableAudioSimple& a) { return a.audioClip != nullptr; });
    }
};

}  // namespace bistro::VelmoAssets::Audio
