/*
 * Eases the content's scale toward a target. SetIsOpen only picks that target, and Update does the
 * moving, carrying velocity_ from frame to frame so that a change of direction midway does not
 * start from rest.
 */
#include "customers/DoorPart.h"

#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

namespace {
constexpr float kSettledSquaredDistance = 1e-10f;
}  // namespace

void DoorPart::SetIsOpen(bool open) {
    isOpen_ = open;
    hasTarget_ = true;
    targetScale_ = open ? openScale : closedScale;
}

void DoorPart::Update() {
    platform::SceneObject* object = content.Get();
    if (!object || !hasTarget_) return;
    platform::Transform& t = object->transform();
    const glm::vec3 current = t.localScale();
    const glm::vec3 d = current - targetScale_;
    // Compares squared lengths to spare a square root: 1e-10 squared means within 0.00001 of the
    // target.
    if (glm::dot(d, d) < kSettledSquaredDistance) return;
    t.SetLocalScale(platform::Smoothing::SmoothDamp(current, targetScale_, velocity_, duration,
                                                    platform::Smoothing::kNoSpeedLimit,
                                                    app().time().deltaTime));
}

}  // namespace bistro::customers
