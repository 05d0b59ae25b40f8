#pragma once
// A particle effect: playback state only. The renderer reads it to emit and draw particles;
// headless runs keep the state so that game logic behaves the same everywhere.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Gradient.h"
#include "platform/visual/Renderer.h"

namespace bistro::platform {

// How particles change colour while they live: one colour, or a gradient over their life.
enum class ParticleColorMode { Color, Gradient };

template <>
struct EnumNames<ParticleColorMode> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, ParticleColorMode>> Values() {
        return {{"color", ParticleColorMode::Color}, {"gradient", ParticleColorMode::Gradient}};
    }
};

// Multiplied into each particle's start colour; off by default.
struct ParticleColorOverLifetime {
    bool enabled = false;
    ParticleColorMode mode = ParticleColorMode::Color;
    Color color;
    Gradient gradient;

    // The factor at `lifeFraction` (0 at birth, 1 at death); white when off.
    Color Evaluate(float lifeFraction) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("enabled", &ParticleColorOverLifetime::enabled);
        b.Field("mode", &ParticleColorOverLifetime::mode);
        b.Field("color", &ParticleColorOverLifetime::color);
        b.Field("gradient", &ParticleColorOverLifetime::gradient);
    }
};

// What draws an effect's particles: its material tints every particle. It sits on the
// effect's object; no mesh is drawn for it.
class ParticleRenderer : public Renderer {
public:
    static constexpr const char* kClassName = "ParticleRenderer";
};

class ParticleEffect : public Component {
public:
    static constexpr const char* kClassName = "ParticleEffect";

    float duration = 1.0f;     // seconds of one emission cycle [Limit: >= 0]
    bool looping = false;      // a looping effect plays until stopped
    bool playOnEnable = true;  // starts playing whenever it becomes enabled
    Color startColor;          // of every particle when it is emitted
    ParticleColorOverLifetime colorOverLifetime;

    // The renderer on this object, nullptr when there is none.
    ParticleRenderer* particleRenderer() const { return GetComponent<ParticleRenderer>(); }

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
        b.Field("startColor", &ParticleEffect::startColor);
        b.Field("colorOverLifetime", &ParticleEffect::colorOverLifetime);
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
