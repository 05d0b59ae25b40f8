#pragma once
// The player of sounds fired by animations (through AnimatorAudioPlayer). It has its own
// mute switch, stored under "AudioPlayer", which the settings' mute button flips.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class AudioPlayer : public platform::Component {
public:
    static constexpr const char* kClassName = "AudioPlayer";
    static constexpr const char* kMuteKey = "AudioPlayer";

    platform::Ref<platform::AudioSource> audioSource;

    // The most recently created player, or nullptr.
    static AudioPlayer* Instance();

    static bool SettingMute();  // stored, default not muted
    static void SetSettingMute(bool muted);
    // Flips the stored mute and applies it to the instance's source.
    static void ChangeMute();

    // A one-shot on the instance's source; nothing without an instance.
    static void Play(platform::AudioClip* clip);
    static void Stop();

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("audioSource", &AudioPlayer::audioSource);
    }

private:
    void ApplyMute();
};

}  // namespace bistro::presentation
