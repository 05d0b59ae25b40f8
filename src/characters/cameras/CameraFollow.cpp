/*
 * Each late update picks the framing in use, eases the cameras' projection toward it, then turns
 * its offset and angles into a goal pose and damps the rig toward that. Velocities kept between
 * frames keep the glide continuous when the target or framing changes midway. The first update
 * places the rig or leaves it where it stands; smoothing of the pose begins with the next one.
 */
#include "characters/cameras/CameraFollow.h"

#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

Transform* CameraFollow::Target() const {
    SceneObject* o = target_.Get();
    return o ? &o->transform() : nullptr;
}

void CameraFollow::SetTarget(Transform* target) {
    target_ = target ? &target->sceneObject() : nullptr;
    TargetChanged.Raise();
}

glm::vec3 CameraFollow::ReferencePosition() const {
    const Transform* t = Target();
    return t ? t->position() : glm::vec3(0.0f);
}

const CameraFollow::Properties& CameraFollow::CurrentProperties() const {
    return altProperties_ ? *altProperties_ : defaultProperties;
}

void CameraFollow::OnFirstActivated() {
    TargetChanged.Raise();
}

glm::vec3 CameraFollow::Offset(const Properties& p) const {
    const glm::vec3 o = p.positionOffset;
    const Transform* axes = nullptr;
    if (p.positionSpace == SpaceEnum::Self) axes = Target();
    if (p.positionSpace == SpaceEnum::Camera) axes = &transform();
    // World space, or Self without a target, leaves no axes to turn the offset by, so it is used
    // as it is.
    if (!axes) return o;
    return axes->right() * o.x + axes->up() * o.y + axes->forward() * o.z;
}

glm::vec3 CameraFollow::Angles(const Properties& p) const {
    glm::vec3 a = p.rotation;
    if (p.rotationSpace != SpaceEnum::World) {
        if (const Transform* t = Target()) a += t->eulerAngles();
    }
    return a;
}

void CameraFollow::DriveCameras(const Properties& p, float dt) {
    // Velocities pair with cameras by index; resizing keeps the existing ones and starts added
    // cameras at rest.
    projectionVelocities_.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera* cam = cameras[i].Get();
        if (!cam) continue;
        ProjectionVelocity& v = projectionVelocities_[i];
        cam->orthographic = p.orthographic;
        cam->fieldOfView = Smoothing::SmoothDamp(cam->fieldOfView, p.fov, v.fov, SmoothTime,
                                                 Smoothing::kNoSpeedLimit, dt);
        cam->orthographicSize =
            Smoothing::SmoothDamp(cam->orthographicSize, p.orthographicSize, v.orthographicSize,
                                  SmoothTime, Smoothing::kNoSpeedLimit, dt);
    }
}

void CameraFollow::LateUpdate() {
    const float dt = app().time().deltaTime;
    const Properties& p = CurrentProperties();
    DriveCameras(p, dt);

    const glm::vec3 offset = Offset(p);
    const glm::vec3 angles = Angles(p);
    Transform& rig = transform();
    if (FirstFrame) {
        if (startZoomedOutAtStart) {
            // With the target at (10, 0, 0) and an offset of (0, 5, -5), the rig starts at (10,
            // 10, -10) and then glides in to (10, 5, -5).
            rig.SetPosition(ReferencePosition() + 2.0f * offset);
            rig.SetEulerAngles(angles);
        }
        FirstFrame = false;
        return;
    }
    rig.SetPosition(Smoothing::SmoothDamp(rig.position(), ReferencePosition() + offset,
                                          positionVelocity_, SmoothTime, Smoothing::kNoSpeedLimit,
                                          dt));
    rig.SetRotation(Smoothing::SmoothDamp(rig.rotation(), Math::Euler(angles), rotationVelocity_,
                                          SmoothTime, dt));
}

}  // namespace bistro::characters
