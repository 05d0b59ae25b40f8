#pragma once
// Particles for platform::ParticleEffect: emitted while an effect plays, moved on the CPU,
// drawn as camera-facing discs. The effect's look comes from its object's name: "smoke"
// (grey puffs that rise and grow), "coin" (gold discs that pop up and fall), anything else
// sparkles. Randomness is seeded, so a shot of the same run looks the same.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/RenderList.h"

namespace bistro::platform {

class Application;
class ParticleEffect;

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
    };
    struct Emitter {
        Ref<ParticleEffect> effect;
        ParticleStyle style = ParticleStyle::Sparkle;
        float carry = 0.0f;  // fractional particles owed from the previous step
        std::vector<Particle> particles;
        bool seen = false;
    };
    float Random01();

    std::unordered_map<std::uint64_t, Emitter> emitters_;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace bistro::platform
