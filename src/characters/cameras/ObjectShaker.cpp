/*
 * Sets a random local rotation around the one recorded at creation, at most once per interval
 * while shaking is on; stopping can restore the recorded one.
 */
#include "characters/cameras/ObjectShaker.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void ObjectShaker::OnCreated() {
    if (SceneObject* t = target.Get()) restLocalRotation_ = t->transform().localRotation();
}

void ObjectShaker::SetShake(bool shake) {
    shake_ = shake;
    if (!shake && resetOnStop) {
        if (SceneObject* t = target.Get()) t->transform().SetLocalRotation(restLocalRotation_);
    }
}

void ObjectShaker::Update() {
    SceneObject* t = target.Get();
    if (!shake_ || !t) return;
    Application& a = app();
    const double now = a.time().time;
    if (now - lastShakeTime_ < static_cast<double>(interval)) return;
    lastShakeTime_ = now;
    Random& random = a.random();
    const glm::vec3 r(random.Range(-maxAngleOffset.x, maxAngleOffset.x),
                      random.Range(-maxAngleOffset.y, maxAngleOffset.y),
                      random.Range(-maxAngleOffset.z, maxAngleOffset.z));
    // Built from the rest rotation, not the current one, so jitters never add up: with a maximum
    // of 3 on x, each draw stays within 3 degrees of rest on that axis.
    t->transform().SetLocalRotation(Math::Euler(r) * restLocalRotation_);
}

}  // namespace bistro::characters
