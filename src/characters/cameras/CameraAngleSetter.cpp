/*
 * Forwards tuning values to the default framing of the CameraFollow on the same object. Every
 * getter and setter goes through Framing(), so with no follow the reads give 0 or false and the
 * writes do nothing. Changes show gradually, since the follow eases toward its framing, and stay
 * unseen while an alternative framing is set.
 */
#include "characters/cameras/CameraAngleSetter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void CameraAngleSetter::OnCreated() {
    follow_ = GetComponent<CameraFollow>();
    if (!follow_) {
        Log::Error("CameraAngleSetter on \"{}\": no CameraFollow beside it", sceneObject().name());
    }
}

CameraFollow::Properties* CameraAngleSetter::Framing() const {
    // Looks the component up again on each call while the cached reference is empty, so calls made
    // before OnCreated still reach the follow.
    CameraFollow* f = follow_ ? follow_.Get() : GetComponent<CameraFollow>();
    return f ? &f->defaultProperties : nullptr;
}

float CameraAngleSetter::Angle() const {
    const auto* p = Framing();
    return p ? p->rotation.x : 0.0f;
}
void CameraAngleSetter::SetAngle(float degrees) {
    if (auto* p = Framing()) p->rotation.x = degrees;
}

float CameraAngleSetter::FOV() const {
    const auto* p = Framing();
    return p ? p->fov : 0.0f;
}
void CameraAngleSetter::SetFOV(float degrees) {
    if (auto* p = Framing()) p->fov = degrees;
}

float CameraAngleSetter::Height() const {
    const auto* p = Framing();
    return p ? p->positionOffset.y : 0.0f;
}
void CameraAngleSetter::SetHeight(float value) {
    // Writing 250 stores 2.5, which Height() then returns.
    if (auto* p = Framing()) p->positionOffset.y = value / 100.0f;
}

bool CameraAngleSetter::Orthographic() const {
    const auto* p = Framing();
    return p && p->orthographic;
}
void CameraAngleSetter::SetOrthographic(bool orthographic) {
    if (auto* p = Framing()) p->orthographic = orthographic;
}

float CameraAngleSetter::OrthographicSize() const {
    const auto* p = Framing();
    return p ? p->orthographicSize : 0.0f;
}
void CameraAngleSetter::SetOrthographicSize(float value) {
    if (auto* p = Framing()) p->orthographicSize = value / 10.0f;
}

}  // namespace bistro::characters
