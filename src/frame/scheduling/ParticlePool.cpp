/*
 * Plays pooled effects and hands them back by raising FreedEvent, which the pool listens to. Play
 * is called on a template and works on an instance taken from its pool, while PlayOneTimeUse and
 * Finish act on the object itself.
 */
#include "frame/scheduling/ParticlePool.h"

#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

ParticlePool* ParticlePool::Play(glm::vec3 localPosition, float size, bool autoFinish) {
    auto* instance = Get<ParticlePool>(true);
    if (!instance) return nullptr;
    instance->transform().SetLocalScale(glm::vec3(size));
    instance->transform().SetLocalPosition(localPosition);
    if (ParticleEffect* effect = instance->Particle.Get()) effect->Play();
    // Without it no timer starts, and the caller has to end the play with Finish.
    if (autoFinish)
        instance->StartSequence("FinishAfter", instance->FinishAfter(instance->ParticleDuration));
    return instance;
}

void ParticlePool::PlayOneTimeUse() {
    StartSequence("FinishAfter", FinishAfter(ParticleDuration));
    if (ParticleEffect* effect = Particle.Get()) effect->Play();
}

void ParticlePool::Finish() {
    // A finish still scheduled from an earlier play would cut the next use short.
    StopAllSequences();
    if (ParticleEffect* effect = Particle.Get()) effect->Stop();
    FreedEvent.Raise();
}

void ParticlePool::Attach(Transform& parent) {
    transform().SetParent(&parent, false);
    transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    transform().SetLocalScale(glm::vec3(1.0f));
}

void ParticlePool::SetForward(glm::vec3 direction) {
    transform().SetForward(direction);
}

void ParticlePool::ObjectInitiated() {
    // Grow makes each instance under the pool's object before calling this, so the search upwards
    // finds it.
    pool = Ref<Pool>(sceneObject().GetComponentInParent<Pool>(true));
}

Sequence ParticlePool::FinishAfter(float seconds) {
    co_await WaitSeconds(seconds);
    // Finish also stops this sequence, so it has to stay the last step.
    Finish();
}

}  // namespace bistro::frame
