/*
 * Tracks emission and remaining particles as two separate flags, beside a clock that Play resets
 * and Update advances only while playing.
 */
#include "platform/visual/ParticleEffect.h"

#include "platform/core/Application.h"

namespace bistro::platform {

Color ParticleColorOverLifetime::Evaluate(float lifeFraction) const {
    if (!enabled) return Color{};
    return mode == ParticleColorMode::Gradient ? gradient.Evaluate(lifeFraction) : color;
}

void ParticleEffect::Play() {
    playing_ = true;
    hasParticles_ = true;
    playTime_ = 0.0f;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::Clear() {
    hasParticles_ = false;
}

void ParticleEffect::Update() {
    if (!playing_) return;
    playTime_ += app().time().deltaTime;
    // With a duration of 1 and steps of 0.4, emission ends on the third update, at 1.2.
    // hasParticles_ stays set, as particles already emitted may live on.
    if (!looping && playTime_ >= duration) playing_ = false;
}

void ParticleEffect::OnEnabled() {
    if (playOnEnable) Play();
}

// A hidden effect is reset, as a deactivated emitter loses its particles.
void ParticleEffect::OnDisabled() {
    playing_ = false;
    hasParticles_ = false;
}

}  // namespace bistro::platform
