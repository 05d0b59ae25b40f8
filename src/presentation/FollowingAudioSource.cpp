/*
 * Moves its object to a target's position in each late update while the sound plays.
 * SetFollowTarget sets the target and its flag together, and LateUpdate clears both once the sound
 * stops. The source must already be playing when LateUpdate next runs, otherwise the target is
 * dropped at once.
 */
#include "presentation/FollowingAudioSource.h"

#include "platform/core/SceneObject.h"

namespace bistro::VelmoAssets::Audio {

using namespace bistro::platform;

Transform* FollowingAudioSource::FollowTarget() const {
    SceneObject* o = target_.Get();
    return o ? &o->transform() : nullptr;
}

void FollowingAudioSource::SetFollowTarget(Transform* target) {
    target_ = target ? Ref<SceneObject>(&target->sceneObject()) : Ref<SceneObject>();
    // Kept apart from the reference, which reads null once the target is destroyed, while this
    // stays true until LateUpdate clears it.
    hasFollowTarget_ = target != nullptr;
}

void FollowingAudioSource::OnCreated() {
    AudioSource* s = GetComponent<AudioSource>();
    if (!s)
        s = sceneObject().AddComponentWith<AudioSource>(
            [](AudioSource& a) { a.spatialBlend = 1.0f; });
    source_ = Ref<AudioSource>(s);
}

void FollowingAudioSource::LateUpdate() {
    if (!hasFollowTarget_) return;
    AudioSource* s = source_.Get();
    Transform* target = FollowTarget();
    // A target destroyed mid-sound is let go as well: there is nothing left to follow.
    if (!s || !s->IsPlaying() || !target) {
        SetFollowTarget(nullptr);
        return;
    }
    transform().SetPosition(target->position());
}

}  // namespace bistro::VelmoAssets::Audio
