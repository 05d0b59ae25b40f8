/*
 * Spawns the configured effect at a given point or at the spawner's own position, and logs an
 * error and returns null when no template is set.
 */
#include "frame/scheduling/PooledParticleSpawner.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

PooledParticleSystem* PooledParticleSpawner::SpawnAtPosition(glm::vec3 position) {
    PooledParticleSystem* t = particleTemplate.Get();
    if (!t) {
        Log::Error("PooledParticleSpawner on '{}' has no particle template", sceneObject().name());
        return nullptr;
    }
    return t->Create(position);
}

void PooledParticleSpawner::SpawnAtSelf() {
    SpawnAtPosition(transform().position());
}

}  // namespace bistro::frame
