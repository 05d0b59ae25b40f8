/*
 * Simulates the particles of the scene's effects and turns them into camera-facing quads. Step
 * matches emitters to the effects it finds, emits for those that are playing, then ages and moves
 * all particles and drops the expired ones. AppendQuads only reads that result, so it belongs
 * after Step in a frame. The emitter map is the shared state, and an entry outlives its effect
 * until its last particle is gone.
 */
#include "platform/render/ParticleSimulator.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::platform {

namespace {

struct StyleTuning {
    float rate;  // particles per second while playing
    float life;
    float size;
    glm::vec4 color;
};

StyleTuning Tuning(ParticleStyle s) {
    switch (s) {
        case ParticleStyle::Smoke:
            return {10.0f, 1.5f, 0.25f, {0.85f, 0.85f, 0.85f, 0.6f}};
        case ParticleStyle::Coin:
            return {12.0f, 0.9f, 0.18f, {1.0f, 0.8f, 0.15f, 1.0f}};
        case ParticleStyle::Sparkle:
            break;
    }
    // Sparkle breaks out of the switch to land here, as would a value outside the enum.
    return {30.0f, 0.6f, 0.12f, {1.0f, 0.95f, 0.6f, 1.0f}};
}

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

std::uint64_t Key(HandleId id) {
    // With the generation in the upper half, index 5 of generation 2 and index 5 of generation 3
    // get different keys, so a new effect in a reused slot does not inherit the old one's
    // particles.
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

}  // namespace

ParticleStyle StyleFromName(const std::string& objectName) {
    std::string lower(objectName);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Smoke words are tested first, so a name holding both "steam" and "coin" becomes smoke.
    if (lower.find("smoke") != std::string::npos || lower.find("steam") != std::string::npos)
        return ParticleStyle::Smoke;
    if (lower.find("coin") != std::string::npos || lower.find("cash") != std::string::npos)
        return ParticleStyle::Coin;
    return ParticleStyle::Sparkle;
}

float ParticleSimulator::Random01() {
    // xorshift32: small, fast and the same on every machine.
    seed_ ^= seed_ << 13;
    // The seed must not be zero: shifts and xors of zero stay zero, and every draw would then be
    // 0.
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result can be 0 but
    // stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSimulator::Step(Application& app, float dt) {
    // The marks are cleared here, set again for each effect found, and read at the end to tell
    // which emitters have lost their effect.
    for (auto& [key, e] : emitters_) e.seen = false;
    for (ParticleEffect* effect : app.FindObjectsOfType<ParticleEffect>()) {
        Ref<ParticleEffect> ref(effect);
        Emitter& e = emitters_[Key(ref.id())];
        // An empty reference marks an entry just created by the lookup. The style is chosen once,
        // at that moment, so renaming the object later does not change it.
        if (e.effect.IsEmpty()) {
            e.effect = ref;
            e.style = StyleFromName(effect->sceneObject().name());
        }
        e.seen = true;
        e.overLifetime = effect->colorOverLifetime;
        const ParticleRenderer* renderer = effect->particleRenderer();
        // An effect without a renderer component is still drawn, untinted.
        e.drawn = !renderer || (renderer->isActiveAndEnabled() && renderer->visible);
        e.tint = renderer ? ToVec(renderer->drawnColor()) : glm::vec4(1.0f);
        if (!effect->hasParticles()) e.particles.clear();  // cleared by the game
        // This skips emission alone; particles already in the air keep moving in the loop below.
        if (!effect->isPlaying()) continue;
        const StyleTuning t = Tuning(e.style);
        // A start colour equal to a default Color counts as unset and gives way to the style's
        // own.
        const glm::vec4 start = effect->startColor == Color{} ? t.color : ToVec(effect->startColor);
        // The carry keeps the fraction of a particle between steps, so the rate holds at any frame
        // time. Sparkles at 30 a second with dt 0.016 add 0.48 per step: the third step reaches
        // 1.44, emits one and keeps 0.44.
        e.carry += t.rate * dt;
        const glm::vec3 origin = effect->transform().position();
        while (e.carry >= 1.0f) {
            e.carry -= 1.0f;
            Particle p;
            p.position = origin;
            const float ax = Random01() * 2.0f - 1.0f, az = Random01() * 2.0f - 1.0f;
            switch (e.style) {
                case ParticleStyle::Smoke:
                    p.velocity = {ax * 0.15f, 0.6f + 0.3f * Random01(), az * 0.15f};
                    break;
                case ParticleStyle::Coin:
                    p.velocity = {ax * 1.0f, 3.0f + Random01(), az * 1.0f};
                    break;
                case ParticleStyle::Sparkle:
                    p.velocity = {ax * 1.5f, 1.0f + 1.5f * Random01(), az * 1.5f};
                    break;
            }
            // Lifetimes vary from 80 to 120 percent, 0.48 to 0.72 seconds for a sparkle, so
            // particles born together do not vanish together.
            p.life = t.life * (0.8f + 0.4f * Random01());
            p.size = t.size;
            p.color = start;
            e.particles.push_back(p);
        }
    }
    for (auto it = emitters_.begin(); it != emitters_.end();) {
        Emitter& e = it->second;
        const float gravity = e.style == ParticleStyle::Coin      ? -9.8f
                              : e.style == ParticleStyle::Sparkle ? -2.0f
                                                                  : 0.0f;
        // Velocity changes before position. Particles born in this step also advance by the whole
        // dt.
        for (Particle& p : e.particles) {
            p.age += dt;
            p.velocity.y += gravity * dt;
            p.position += p.velocity * dt;
        }
        // Removing these here keeps age below life for what remains, so the life fraction in
        // AppendQuads stays under 1.
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
        // A destroyed or disabled effect's particles still fade out.
        if (!e.seen && e.particles.empty()) {
            // erase returns the next entry, so the iterator advances by itself only in the other
            // branch.
            it = emitters_.erase(it);
        } else {
            ++it;
        }
    }
}

void ParticleSimulator::AppendQuads(std::vector<FacingQuad>& out) const {
    const glm::vec4 puff = SpriteAtlas::Cell("circle"), coin = SpriteAtlas::Cell("coin"),
                    sparkle = SpriteAtlas::Cell("star");
    for (const auto& [key, e] : emitters_) {
        if (!e.drawn) continue;
        const glm::vec4 uv = e.style == ParticleStyle::Sparkle ? sparkle
                             : e.style == ParticleStyle::Coin  ? coin
                                                               : puff;
        for (const Particle& p : e.particles) {
            const float k = p.age / p.life;
            FacingQuad q;
            q.center = p.position;
            // Smoke swells to three times its size, from 0.25 towards 0.75, while the other styles
            // keep theirs.
            const float size =
                e.style == ParticleStyle::Smoke ? p.size * (1.0f + 2.0f * k) : p.size;
            q.size = glm::vec2(size);
            q.color = p.color * e.tint;
            // An enabled colour over lifetime replaces the linear fade-out instead of adding to
            // it, so its own alpha decides whether the particle fades.
            if (e.overLifetime.enabled) {
                q.color *= ToVec(e.overLifetime.Evaluate(k));
            } else {
                q.color.w *= 1.0f - k;
            }
            q.uv = uv;
            out.push_back(q);
        }
    }
}

std::size_t ParticleSimulator::liveCount() const {
    // Emitters that are currently not drawn are counted too.
    std::size_t n = 0;
    for (const auto& [key, e] : emitters_) n += e.particles.size();
    return n;
}

}  // namespace bistro::platform
