/*
 * Takes followers from a pool and damps them toward a pose derived from the target. Create sets
 * the target before snapping, because Snap reads it to place the object; each late update then
 * recomputes the same goal and eases toward it. When the target is gone, the follower stays where
 * it is.
 */
#include "characters/cameras/ObjectFollower.h"

#include <limits>

#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

ObjectFollower* ObjectFollower::Create(ObjectFollower* followerTemplate, Transform* target) {
    if (!followerTemplate) return nullptr;
    auto* f = followerTemplate->Get<ObjectFollower>(true);
    if (!f) return nullptr;
    f->target = target ? &target->sceneObject() : nullptr;
    f->Snap();
    return f;
}

glm::vec3 ObjectFollower::TargetPoint() const {
    const SceneObject* o = target.Get();
    if (!o) return transform().position();
    const Transform& t = o->transform();
    const glm::vec3 off = properties.positionOffset;
    if (properties.positionSpace == SpaceEnum::World) return t.position() + off;
    return t.position() + t.right() * off.x + t.up() * off.y + t.forward() * off.z;
}

glm::quat ObjectFollower::TargetRotation() const {
    const glm::quat own = Math::Euler(properties.rotation);
    const SceneObject* o = target.Get();
    if (!o || properties.rotationSpace == SpaceEnum::World) return own;
    // The follower's own rotation is applied first, within the target's frame, so it turns along
    // with the target.
    return o->transform().rotation() * own;
}

void ObjectFollower::Snap() {
    // Cleared even without a target, so that speed left from an earlier use of the pooled object
    // cannot carry into the next chase.
    positionVelocity_ = glm::vec3(0.0f);
    rotationVelocity_ = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    if (!target) return;
    transform().SetPositionAndRotation(TargetPoint(), TargetRotation());
}

void ObjectFollower::LateUpdate() {
    if (!target) return;
    const float dt = app().time().unscaledDeltaTime;
    Transform& t = transform();
    t.SetPositionAndRotation(
        Smoothing::SmoothDamp(t.position(), TargetPoint(), positionVelocity_, smoothTime,
                              std::numeric_limits<float>::max(), dt),
        Smoothing::SmoothDamp(t.rotation(), TargetRotation(), rotationVelocity_, smoothTime, dt));
}

}  // namespace bistro::characters
