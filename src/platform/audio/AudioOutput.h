#pragma once
// Where sounds are heard. Sources tell the output which clip starts, at what gain, and when it
// stops; the game's own view of what is playing (AudioSource::IsPlaying) never asks the output,
// so a silent run and a run with a sound card behave alike.
//
// The application's output is a MixerAudioOutput unless Set replaced it (a silent one for
// headless simulations, a recording one in tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bistro::platform {

class Application;
class AudioClip;

// One sound started on an output; empty when the output could not start it.
struct Voice {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // gain is 0..1. A clip the output cannot play gives an empty voice (it stays silent).
    virtual Voice Start(const AudioClip& clip, float gain, bool loop) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    // Stopping a voice that has ended (or an empty one) does nothing.
    virtual void Stop(Voice voice) = 0;
    // Seconds of a clip the WAV header reader could not measure, by decoding it; nullopt
    // when this output cannot decode it.
    virtual std::optional<float> DecodedLength(const AudioClip& /*clip*/) { return std::nullopt; }

    static AudioOutput& Of(Application& app);
    // Before anything plays: sounds started on the previous output are not carried over.
    static void Set(Application& app, std::unique_ptr<AudioOutput> output);
};

// Plays nothing.
class SilentAudioOutput final : public AudioOutput {
public:
    Voice Start(const AudioClip&, float, bool) override { return Voice{}; }
    void SetGain(Voice, float) override {}
    void Stop(Voice) override {}
};

// Remembers every sound it was asked to play, with its latest gain, for tests.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Sound {
        Voice voice;
        std::string clip;  // the clip's asset name
        float gain = 0.0f;
        bool loop = false;
        bool stopped = false;
    };

    Voice Start(const AudioClip& clip, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;

    const std::vector<Sound>& sounds() const { return sounds_; }
    const Sound* Find(Voice voice) const;
    const Sound* last() const { return sounds_.empty() ? nullptr : &sounds_.back(); }

private:
    Sound* FindMutable(Voice voice);
    std::vector<Sound> sounds_;
};

}  // namespace bistro::platform
