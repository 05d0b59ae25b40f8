#pragma once
// A pooled particle effect that is played in place and freed when it has finished. A
// finished instance is free again while still active, so it can be replayed at once.
#include <glm/glm.hpp>

#include "frame/scheduling/Pool.h"
#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::frame {

class ParticlePool : public PooledComponent {
public:
    static constexpr const char* kClassName = "ParticlePool";

    platform::Ref<platform::ParticleEffect> Particle;
    // seconds [Limit: >= 0]
    float ParticleDuration = 1.0f;  // seconds from Play to Finish when finishing by itself
    platform::Ref<Pool> pool;       // the pool this instance came from

    // On a template: an instance (activated) at `localPosition` with local scale `size` on
    // all axes, playing; with autoFinish it finishes after ParticleDuration.
    ParticlePool* Play(glm::vec3 localPosition, float size, bool autoFinish);
    // Plays this object and finishes it after ParticleDuration.
    void PlayOneTimeUse();
    // Stops the effect and frees the instance without deactivating it.
    void Finish();
    // Parented with zero local position, identity rotation and unit scale.
    void Attach(platform::Transform& parent);
    void SetForward(glm::vec3 direction);

    void ObjectInitiated() override;

    template <class B>
    static void Describe(B& b) {
        PooledComponent::Describe(b);
        b.Field("Particle", &ParticlePool::Particle);
        b.Field("ParticleDuration", &ParticlePool::ParticleDuration);
        b.Method("PlayOneTimeUse", &ParticlePool::PlayOneTimeUse);
        b.Method("Finish", &ParticlePool::Finish);
    }

private:
    platform::Sequence FinishAfter(float seconds);
};

}  // namespace bistro::frame
