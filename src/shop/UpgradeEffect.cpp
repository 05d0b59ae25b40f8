/*
 * Plays a pooled effect on an upgraded object and reports its end to one callback. Create fills an
 * instance and starts Run, which queues the camera visit, awaits the kind's EffectSequence, then
 * calls Finish and switches the object off. Derived kinds replace only EffectSequence. The
 * callback is held in onFinished_ until Finish takes it, whether the sequence ends or the object
 * is disabled first.
 */
#include "shop/UpgradeEffect.h"

#include <utility>

#include "characters/cameras/CameraFocusManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::shop {

using platform::Sequence;

UpgradeEffect* UpgradeEffect::Create(UpgradeEffect* effectTemplate, platform::SceneObject* target,
                                     const std::string& label, std::function<void()> onFinished) {
    UpgradeEffect* effect = effectTemplate ? effectTemplate->Get<UpgradeEffect>(false) : nullptr;
    if (!effect) {
        platform::Log::Warning("UpgradeEffect: no effect to play for '{}'", label);
        if (onFinished) onFinished();
        return nullptr;
    }
    effect->target = platform::Ref<platform::SceneObject>(target);
    effect->label = label;
    effect->onFinished_ = std::move(onFinished);
    effect->sceneObject().SetActive(true);
    // Places the effect on its target now, so that it does not start from wherever the instance
    // last stood.
    effect->LateUpdate();
    effect->StartSequence("UpgradeEffect", effect->Run());
    return effect;
}

Sequence UpgradeEffect::Run() {
    if (auto* focus =
            platform::Application::Current().FindObjectOfType<characters::CameraFocusManager>()) {
        // The camera visit is only queued, not awaited, so the effect's own delay starts counting
        // at once.
        if (platform::SceneObject* t = target.Get())
            focus->AddToQueue(&t->transform(), cameraFocusDuration);
    }
    co_await EffectSequence();
    Finish();
    sceneObject().SetActive(false);
}

Sequence UpgradeEffect::EffectSequence() {
    co_return;
}

void UpgradeEffect::Finish() {
    // Taken out first: a listener may hand this instance out again.
    std::function<void()> done = std::exchange(onFinished_, nullptr);
    // The exchange has emptied the field, so a second Finish, as when OnDisabled follows Run,
    // calls nothing.
    if (done) done();
}

void UpgradeEffect::OnDisabled() {
    // Stopped early (its object or a parent went away): whoever waits still hears the end.
    Finish();
    frame::PooledComponent::OnDisabled();
}

void UpgradeEffect::LateUpdate() {
    // Once the target is gone the effect stays at its last position and plays on.
    if (platform::SceneObject* t = target.Get()) transform().SetPosition(t->transform().position());
}

Sequence UpgradeEffect_Particle::EffectSequence() {
    co_await platform::WaitSeconds(delay);
    if (platform::ParticleEffect* p = particleSystem.Get()) p->Play();
    // Run finishes after delay plus duration: 0.5 and 1 give 1.5 seconds, whether or not there are
    // particles.
    co_await platform::WaitSeconds(duration);
}

Sequence UpgradeEffect_ParticleAnimation::EffectSequence() {
    if (platform::Text* t = text.Get()) t->SetText(label);
    if (platform::Animator* a = animation.Get()) {
        a->Play(animationState, 0.0f);
        a->speed = 0.0f;  // its first frame until the delay is over
    }
    co_await platform::WaitSeconds(delay);
    if (platform::ParticleEffect* p = particleSystem.Get()) p->Play();
    if (platform::Animator* a = animation.Get()) {
        a->speed = 1.0f;
        // Started over at full speed, so the animation begins together with the particles.
        a->Play(animationState, 0.0f);
    }
    co_await platform::WaitSeconds(duration);
}

}  // namespace bistro::shop
