#pragma once
// The end of animation sound events on an animated object: forwards them to the AudioPlayer
// unless this object's own mute is set.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "presentation/AudioPlayer.h"

namespace bistro::presentation {

class AnimatorAudioPlayer : public platform::Component {
public:
    static constexpr const char* kClassName = "AnimatorAudioPlayer";

    bool mute = false;

    void PlayAudio(platform::AudioClip* clip) {
        if (!mute) AudioPlayer::Play(clip);
    }
    void StopAudio() { AudioPlayer::Stop(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("mute", &AnimatorAudioPlayer::mute);
        b.Method("PlayAudio", &AnimatorAudioPlayer::PlayAudio);
        b.Method("StopAudio", &AnimatorAudioPlayer::StopAudio);
    }
};

}  // namespace bistro::presentation
