/*
 * Fetches an active instance from the template's pool, clears its effect, places it and clears it
 * again. The placing overloads all start from the plain Create and pass on its null when the pool
 * has no instance to give.
 */
#include "frame/scheduling/PooledParticleSystem.h"

#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

void PooledParticleSystem::OnCreated() {
    // Looked up on each copy's own object; without an effect there the Ref stays empty and
    // ClearEffect does nothing.
    MyParticleSystem = Ref<ParticleEffect>(GetComponent<ParticleEffect>());
}

void PooledParticleSystem::ClearEffect() {
    if (ParticleEffect* e = MyParticleSystem.Get()) e->Clear();
}

PooledParticleSystem* PooledParticleSystem::Create() {
    auto* instance = Get<PooledParticleSystem>(true);
    if (instance) instance->ClearEffect();
    return instance;
}

PooledParticleSystem* PooledParticleSystem::Create(glm::vec3 position) {
    PooledParticleSystem* instance = Create();
    if (!instance) return nullptr;
    instance->transform().SetPosition(position);
    // The instance was already active at its old spot when Create returned, so the clear has to be
    // repeated after the move.
    instance->ClearEffect();
    return instance;
}

PooledParticleSystem* PooledParticleSystem::Create(glm::vec3 position, glm::quat rotation) {
    PooledParticleSystem* instance = Create();
    if (!instance) return nullptr;
    instance->transform().SetPositionAndRotation(position, rotation);
    instance->ClearEffect();
    return instance;
}

PooledParticleSystem* PooledParticleSystem::Create(Transform& at, Placement placement) {
    PooledParticleSystem* instance = Create();
    if (!instance) return nullptr;
    Transform& t = instance->transform();
    switch (placement) {
        case Placement::Position:
            t.SetPosition(at.position());
            break;
        case Placement::PositionAndRotation:
            t.SetPositionAndRotation(at.position(), at.rotation());
            break;
        case Placement::Parented:
            // Parented first, because the local values set next are relative to the new parent.
            t.SetParent(&at, false);
            t.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
            t.SetLocalScale(glm::vec3(1.0f));
            break;
    }
    instance->ClearEffect();
    return instance;
}

}  // namespace bistro::frame
