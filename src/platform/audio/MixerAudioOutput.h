#pragma once
// The SDL mixer as the audio output. The device is opened on first use. Where it cannot be
// opened (no sound card, as on build machines) the output falls back to SDL's dummy driver,
// which consumes the mix without a device, and failing that stays silent; either way it says
// so in one information line and everything else keeps working.
//
// One mixer output at a time per process: the SDL mixer is a process-wide device.
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace bistro::platform {

class MixerAudioOutput final : public AudioOutput {
public:
    // `driver` names the SDL audio driver to try first; empty takes SDL's own choice (the
    // SDL_AUDIODRIVER variable, else the platform's default).
    explicit MixerAudioOutput(std::string driver = {});
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    Voice Start(const AudioClip& clip, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    std::optional<float> DecodedLength(const AudioClip& clip) override;

    // Opens the device unless already tried; false when the output is silent.
    bool Open();
    // The SDL driver that plays the mix ("pulseaudio", "dummy", ...); empty while closed or silent.
    const std::string& driverName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bistro::platform
