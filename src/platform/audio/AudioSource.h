#pragma once
// A sound emitter on a scene object: one main sound (Play, optionally looping) plus any
// number of overlapping one-shots (PlayOneShot).
//
// Whether it is playing follows the engine's clock, not the device: a sound plays for its
// clip's length of unscaled time from the moment it starts (a looping main sound until
// Stop), so tests and headless runs see exactly what a run with speakers sees. One-shots
// count as playing too.
//
// Loudness: a sound's gain is volume × its one-shot scale (0 while muted). A positioned
// source (spatialBlend above 0) is also attenuated by its distance d from the main
// AudioListener: full up to minDistance, then minDistance / d, no quieter than at
// maxDistance; spatialBlend mixes that attenuated gain with the flat one. Changes of volume,
// mute and position reach sounds already playing by the end of the frame.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

class AudioClip;

class AudioSource : public Component {
public:
    static constexpr const char* kClassName = "AudioSource";

    AudioClip* clip = nullptr;   // what Play plays
    float volume = 1.0f;         // fraction [Limit: 0..1]
    bool loop = false;           // read when Play starts
    bool mute = false;           // silences without stopping: IsPlaying is unaffected
    float spatialBlend = 0.0f;   // 0 flat (2D) .. 1 fully positioned (3D); fraction [Limit: 0..1]
    float minDistance = 1.0f;    // world units (m) [Limit: 0 < minDistance < maxDistance]
    float maxDistance = 500.0f;  // m [Limit: > minDistance]

    // (Re)starts the main sound with `clip`. Nothing happens without a clip or while the
    // source is disabled (a warning then).
    void Play();
    // Adds an overlapping sound at volume × volumeScale; leaves the main sound alone.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // Stops the main sound and every one-shot.
    void Stop();
    bool IsPlaying() const;

    // Plays a clip once at a world position on a new, fully positioned source, whose object
    // is destroyed when the sound is over.
    static void PlayClipAtPoint(AudioClip* clip, glm::vec3 position, float volume = 1.0f);

    // The gain a sound of this source with the given one-shot scale has now.
    float GainFor(float volumeScale) const;

    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("clip", &AudioSource::clip);
        b.Field("volume", &AudioSource::volume);
        b.Field("loop", &AudioSource::loop);
        b.Field("mute", &AudioSource::mute);
        b.Field("spatialBlend", &AudioSource::spatialBlend);
        b.Field("minDistance", &AudioSource::minDistance);
        b.Field("maxDistance", &AudioSource::maxDistance);
        b.Method("Play", &AudioSource::Play);
        b.Method("Stop", &AudioSource::Stop);
        b.Rule("volume", "must be between 0 and 1",
               [](const AudioSource& s) { return s.volume >= 0.0f && s.volume <= 1.0f; });
        b.Rule("spatialBlend", "must be between 0 and 1", [](const AudioSource& s) {
            return s.spatialBlend >= 0.0f && s.spatialBlend <= 1.0f;
        });
        b.Rule("minDistance", "must be above 0 and below maxDistance", [](const AudioSource& s) {
            return s.minDistance > 0.0f && s.minDistance < s.maxDistance;
        });
    }

private:
    friend class AudioMixing;

    struct Sound {
        Voice voice;
        double end = 0.0;  // unscaled time
        float scale = 1.0f;
        float gain = 0.0f;  // last given to the output
        bool loop = false;
        bool Playing(double now) const { return loop || now < end; }
    };

    Sound StartSound(AudioClip& c, float scale, bool looping);
    void EndSound(const Sound& s);
    double Now() const;
    // Ends finished sounds and pushes changed gains; false when nothing is left playing.
    bool Refresh();

    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
};

}  // namespace bistro::platform
