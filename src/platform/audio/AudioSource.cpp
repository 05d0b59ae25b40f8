/*
 * Plays one main sound and any number of overlapping one-shots, each with an end time on the
 * application's clock. Starting a sound computes its gain, hands it to the output and lists the
 * source with AudioMixing, whose frame pass calls Refresh to drop finished sounds and send changed
 * gains. Whether something is playing is decided from the clock alone, never from the output.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixing.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

namespace {
constexpr float kGainEpsilon = 1e-4f;
}

double AudioSource::Now() const {
    // Unscaled time, so scaling game time does not move the end of a sound.
    return app().time().unscaledTime;
}

float AudioSource::GainFor(float volumeScale) const {
    if (mute) return 0.0f;
    float gain = std::clamp(volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f);
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        if (AudioListener* listener = AudioMixing::Of(app()).MainListener()) {
            const float d = glm::length(transform().position() - listener->transform().position());
            const float nearest = std::max(minDistance, 1e-3f);
            const float farthest = std::max(maxDistance, nearest);
            // Gain falls as nearest over distance and stops falling at farthest. With limits 2 and
            // 10, a distance of 4 gives 0.5 and a distance of 50 gives 0.2, not silence. At blend
            // 0.5, the 0.5 becomes a factor of 0.75.
            const float attenuation = nearest / std::clamp(d, nearest, farthest);
            gain *= (1.0f - blend) + blend * attenuation;
        }
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

AudioSource::Sound AudioSource::StartSound(AudioClip& c, float scale, bool looping) {
    Sound s;
    s.scale = scale;
    s.loop = looping;
    s.end = Now() + c.length();
    // Stored as the last gain sent, which Refresh compares against.
    s.gain = GainFor(scale);
    s.voice = AudioOutput::Of(app()).Start(c, s.gain, looping);
    AudioMixing::Of(app()).AddSounding(*this);
    return s;
}

void AudioSource::EndSound(const Sound& s) {
    // The voice is empty when the output could not start the clip, though the sound still runs its
    // time on the clock.
    if (s.voice) AudioOutput::Of(app()).Stop(s.voice);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on \"{}\" cannot play while disabled", sceneObject().name());
        return;
    }
    // Playing again restarts the main sound instead of layering a second one; one-shots are left
    // alone.
    if (main_) EndSound(*main_);
    main_ = StartSound(*clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("audio source on \"{}\": PlayOneShot without a clip", sceneObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on \"{}\" cannot play while disabled", sceneObject().name());
        return;
    }
    oneShots_.push_back(StartSound(*oneShot, volumeScale, false));
}

// The source stays in AudioMixing's list until the next pass, where Refresh returns false and it
// is dropped.
void AudioSource::Stop() {
    if (main_) EndSound(*main_);
    main_.reset();
    for (const Sound& s : oneShots_) EndSound(s);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const double now = Now();
    if (main_ && main_->Playing(now)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [now](const Sound& s) { return s.Playing(now); });
}

bool AudioSource::Refresh() {
    const double now = Now();
    // The device may lag the clock by a buffer; ending the voice keeps both views in step.
    if (main_ && !main_->Playing(now)) {
        EndSound(*main_);
        main_.reset();
    }
    std::erase_if(oneShots_, [&](const Sound& s) {
        if (s.Playing(now)) return false;
        EndSound(s);
        return true;
    });
    AudioOutput* output = nullptr;
    auto push = [&](Sound& s) {
        const float g = GainFor(s.scale);
        // The comparison is with the last gain recorded, not last frame's, so slow changes add up
        // until they exceed the threshold and are sent.
        if (std::fabs(g - s.gain) <= kGainEpsilon) return;
        s.gain = g;
        if (!s.voice) return;
        // Looked up at most once per refresh, and not at all when no gain changed.
        if (!output) output = &AudioOutput::Of(app());
        output->SetGain(s.voice, g);
    };
    if (main_) push(*main_);
    for (Sound& s : oneShots_) push(s);
    // False tells AudioMixing to stop tracking this source.
    return main_ || !oneShots_.empty();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, glm::vec3 position, float volume) {
    if (!clip || !Application::HasCurrent()) return;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    // With no active scene the object goes into the survivor scene, so the sound can still play.
    SceneObject* o = (scene ? *scene : app.survivorScene()).CreateObject("_ClipAtPoint");
    o->transform().SetPosition(position);
    AudioSource* source = o->AddComponentWith<AudioSource>([&](AudioSource& s) {
        s.clip = clip;
        s.volume = volume;
        s.spatialBlend = 1.0f;
    });
    source->Play();
    // Added after Play, since a temporary whose source is not playing is destroyed by the next
    // pass.
    AudioMixing::Of(app).AddTemporary(*o);
}

}  // namespace bistro::platform
