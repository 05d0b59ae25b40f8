/*
 * Holds one pooled effect template and offers two ways to spawn from it: at a position passed in
 * by code, or through a method without parameters that reflection exposes, so it can be wired as a
 * call.
 */
#pragma once
// Creates its pooled particle effect where designers ask for it.
#include <glm/glm.hpp>

#include "frame/scheduling/PooledParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::frame {

class PooledParticleSpawner : public platform::Component {
public:
    static constexpr const char* kClassName = "PooledParticleSpawner";

    platform::Ref<PooledParticleSystem> particleTemplate;

    PooledParticleSystem* SpawnAtPosition(glm::vec3 position);
    void SpawnAtSelf();

    template <class B>
    static void Describe(B& b) {
        b.Field("particleTemplate", &PooledParticleSpawner::particleTemplate);
        b.Method("SpawnAtSelf", &PooledParticleSpawner::SpawnAtSelf);
    }
};

}  // namespace bistro::frame
