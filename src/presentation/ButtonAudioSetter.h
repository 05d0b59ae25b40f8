#pragma once
// Gives every button of the active scene a click sound, once, when first activated: buttons
// made later stay silent, as do buttons of other scenes.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::presentation {

class ButtonAudioSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "ButtonAudioSetter";

    VelmoAssets::Audio::ScriptableAudio* audio = nullptr;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("audio", &ButtonAudioSetter::audio);
    }
};

}  // namespace bistro::presentation
