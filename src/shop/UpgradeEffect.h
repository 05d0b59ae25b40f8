#pragma once
// What plays on an upgraded station or worker while the upgrade screen is hidden: the camera
// visits the target, the kind's own effect plays there, then the caller hears that it has
// finished and the instance goes back to its template's pool.
#include <functional>
#include <string>

#include "frame/scheduling/PooledComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::shop {

class UpgradeEffect : public frame::PooledComponent {
public:
    static constexpr const char* kClassName = "UpgradeEffect";

    float cameraFocusDuration = 2.0f;  // seconds [Limit: >= 0]
    platform::Ref<platform::SceneObject> target;
    std::string label;

    // An instance of `effectTemplate` plays on `target`; `onFinished` runs when it is over
    // (also when the target went away meanwhile). Null when the pool gave nothing; then
    // `onFinished` runs at once, so that a screen waiting for it comes back.
    static UpgradeEffect* Create(UpgradeEffect* effectTemplate, platform::SceneObject* target,
                                 const std::string& label, std::function<void()> onFinished);

    void LateUpdate() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("cameraFocusDuration", &UpgradeEffect::cameraFocusDuration);
    }

protected:
    // The kind's own effect; the base waits for nothing.
    virtual platform::Sequence EffectSequence();

private:
    platform::Sequence Run();
    void Finish();

    std::function<void()> onFinished_;
};

// Particles after a delay.
class UpgradeEffect_Particle : public UpgradeEffect {
public:
    static constexpr const char* kClassName = "UpgradeEffect_Particle";

    platform::Ref<platform::ParticleEffect> particleSystem;
    float delay = 0.0f;     // seconds [Limit: >= 0]
    float duration = 1.0f;  // seconds [Limit: >= 0]

    template <class B>
    static void Describe(B& b) {
        UpgradeEffect::Describe(b);
        b.Field("particleSystem", &UpgradeEffect_Particle::particleSystem);
        b.Field("delay", &UpgradeEffect_Particle::delay);
        b.Field("duration", &UpgradeEffect_Particle::duration);
    }

protected:
    platform::Sequence EffectSequence() override;
};

// Particles and an animation that shows the upgrade's title. The animation is held on its
// first frame until the delay has passed.
class UpgradeEffect_ParticleAnimation : public UpgradeEffect {
public:
    static constexpr const char* kClassName = "UpgradeEffect_ParticleAnimation";

    platform::Ref<platform::Animator> animation;
    std::string animationState = "Play";  // the animator state that plays the effect
    platform::Ref<platform::ParticleEffect> particleSystem;
    platform::Ref<platform::Text> text;
    float delay = 0.0f;     // seconds [Limit: >= 0]
    float duration = 1.0f;  // seconds [Limit: >= 0]

    template <class B>
    static void Describe(B& b) {
        UpgradeEffect::Describe(b);
        b.Field("animation", &UpgradeEffect_ParticleAnimation::animation);
        b.Field("animationState", &UpgradeEffect_ParticleAnimation::animationState);
        b.Field("particleSystem", &UpgradeEffect_ParticleAnimation::particleSystem);
        b.Field("text", &UpgradeEffect_ParticleAnimation::text);
        b.Field("delay", &UpgradeEffect_ParticleAnimation::delay);
        b.Field("duration", &UpgradeEffect_ParticleAnimation::duration);
    }

protected:
    platform::Sequence EffectSequence() override;
};

}  // namespace bistro::shop
