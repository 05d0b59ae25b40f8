/*
 * Holds one output per application, creating a mixer on first request unless another was set, and
 * implements the recording output. That one appends every started sound to a list and uses the
 * voice id to find it again.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudioOutput.h"
#include "platform/core/Application.h"

namespace bistro::platform {

namespace {
struct OutputSlot {
    std::unique_ptr<AudioOutput> output;
};
}  // namespace

AudioOutput& AudioOutput::Of(Application& app) {
    OutputSlot& slot = app.State<OutputSlot>();
    if (!slot.output) slot.output = std::make_unique<MixerAudioOutput>();
    return *slot.output;
}

void AudioOutput::Set(Application& app, std::unique_ptr<AudioOutput> output) {
    // The previous output is destroyed here. Passing null makes the next Of create a mixer.
    app.State<OutputSlot>().output = std::move(output);
}

Voice RecordingAudioOutput::Start(const AudioClip& clip, float gain, bool loop) {
    // Ids are one more than the index, leaving 0 for the empty voice: the third sound has id 3 and
    // sits at index 2. Entries must never be removed, or older ids would point at the wrong sound.
    Voice v{sounds_.size() + 1};
    sounds_.push_back(Sound{v, clip.name(), gain, loop, false});
    return v;
}

void RecordingAudioOutput::SetGain(Voice voice, float gain) {
    // A stopped sound keeps the last gain it had while running.
    if (Sound* s = FindMutable(voice); s && !s->stopped) s->gain = gain;
}

void RecordingAudioOutput::Stop(Voice voice) {
    if (Sound* s = FindMutable(voice)) s->stopped = true;
}

const RecordingAudioOutput::Sound* RecordingAudioOutput::Find(Voice voice) const {
    if (!voice || voice.id > sounds_.size()) return nullptr;
    return &sounds_[voice.id - 1];
}

RecordingAudioOutput::Sound* RecordingAudioOutput::FindMutable(Voice voice) {
    return const_cast<Sound*>(Find(voice));
}

}  // namespace bistro::platform
