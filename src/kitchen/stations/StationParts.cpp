/*
 * Puts null checks around calls on optional parts, so that a station's phases can run straight
 * through without testing each part. With a null part the switches do nothing, and the pose
 * readers return a default pose. No state is kept here; the calls act on the objects passed in.
 */
#include "kitchen/stations/StationParts.h"

#include "items/IItemHolder.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void StationParts::SetBool(Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void StationParts::SetFloat(Animator* animator, const char* name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void StationParts::SetTrigger(Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

void StationParts::Play(ParticleEffect* particle) {
    if (particle) particle->Play();
}

void StationParts::Stop(ParticleEffect* particle) {
    if (particle) particle->Stop();
}

void StationParts::SetActive(SceneObject* part, bool active) {
    if (part) part->SetActive(active);
}

void StationParts::SetEnabled(Component* part, bool enabled) {
    if (part) part->SetEnabled(enabled);
}

void StationParts::Align(SceneObject* tool, const Transform* reference) {
    // Without a reference the tool keeps its present pose rather than jumping to the origin.
    if (tool && reference)
        tool->transform().SetPositionAndRotation(reference->position(), reference->rotation());
}

void StationParts::Align(SceneObject* tool, const SceneObject* reference) {
    // The conditional yields a Transform pointer even when it is null, so this picks the other
    // overload and does not call itself.
    Align(tool, reference ? &reference->transform() : nullptr);
}

void StationParts::ReleaseAll(items::IItemHolder* holder) {
    if (holder) holder->ForceReleaseAllItems();
}

StationParts::Pose StationParts::SlotPose(const items::IItemHolder* holder) {
    // The empty braces give Pose its member defaults: position (0, 0, 0) and the identity
    // rotation.
    if (!holder) return {};
    return {holder->GetWorldPosition(0), holder->GetWorldRotation(0)};
}

StationParts::Pose StationParts::PoseOf(const SceneObject* part) {
    if (!part) return {};
    return {part->transform().position(), part->transform().rotation()};
}

}  // namespace bistro::kitchen
