#pragma once
// Particles for platform::ParticleEffect: emitted while an effect plays, moved on the CPU,
// drawn as camera-facing discs. The effect's motion comes from its object's name: "smoke"
// (puffs that rise and grow), "coin" (discs that pop up and fall), anything else sparkles.
// Randomness is seeded, so a shot of the same run looks the same.
//
// A particle's colour is the effect's start colour as it was at the particle's birth, times
// its colour over lifetime at the particle's age, times the drawn colour of the effect's
// ParticleRenderer. A start colour left at white takes the style's own (grey smoke, gold
// coins, pale-yellow sparkles), so effects made in code without colours still read. Without
// a colour over lifetime a particle fades out as it ages; with one, its alpha is the
// designer's. An effect whose renderer is disabled or hidden shows nothing; one without a
// renderer draws untinted.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/RenderList.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::platform {

class Application;

enum class ParticleStyle { Sparkle, Smoke, Coin };

ParticleStyle StyleFromName(const std::string& objectName);

class ParticleSimulator {
public:
    // Emits for playing effects and ages every particle by `deltaTime` game seconds.
    void Step(Application& app, float deltaTime);
    // Appends a quad for every live particle.
    void AppendQuads(std::vector<FacingQuad>& out) const;
    std::size_t liveCount() const;

private:
    struct Particle {
        glm::vec3 position{0.0f}, velocity{0.0f};
        float age = 0.0f, life = 1.0f, size = 0.1f;
        glm::vec4 color{1.0f};  // the start colour at birth
    };
    struct Emitter {
        Ref<ParticleEffect> effect;
        ParticleStyle style = ParticleStyle::Sparkle;
        float carry = 0.0f;  // fractional particles owed from the previous step
        std::vector<Particle> particles;
        bool seen = false;
        // The effect's look as of the last step, kept so that the particles of a destroyed
        // effect fade out as they were drawn.
        ParticleColorOverLifetime overLifetime;
        glm::vec4 tint{1.0f};
        bool drawn = true;
    };
    float Random01();

    std::unordered_map<std::uint64_t, Emitter> emitters_;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace bistro::platform
