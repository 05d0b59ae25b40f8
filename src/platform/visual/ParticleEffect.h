#pragma once
// A particle effect: playback state only. The renderer reads it to emit and draw particles;
// headless runs keep the state so that game logic behaves the same everywhere.
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

class ParticleEffect : public Component {
public:
    static constexpr const char* kClassName = "ParticleEffect";

    float duration = 1.0f;     // seconds of one emission cycle
    bool looping = false;      // a looping effect plays until stopped
    bool playOnEnable = true;  // starts playing whenever it becomes enabled

    // Starts (or restarts) emission from the beginning of a cycle.
    void Play();
    // Stops emitting; particles already alive remain until cleared or they expire.
    void Stop();
    // Removes every live particle; playback state is unchanged.
    void Clear();

    bool isPlaying() const { return playing_; }
    // True while particles emitted since the last Clear may still be alive.
    bool hasParticles() const { return hasParticles_; }
    // Game seconds since the last Play.
    float playTime() const { return playTime_; }

    // A non-looping effect stops emitting by itself after `duration`.
    void Update() override;
    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("duration", &ParticleEffect::duration);
        b.Field("looping", &ParticleEffect::looping);
        b.Field("playOnEnable", &ParticleEffect::playOnEnable);
        b.Method("Play", &ParticleEffect::Play);
        b.Method("Stop", &ParticleEffect::Stop);
        b.Method("Clear", &ParticleEffect::Clear);
    }

private:
    bool playing_ = false;
    bool hasParticles_ = false;
    float playTime_ = 0.0f;
};

}  // namespace bistro::platform
