/*
 * Glides the rig and its cameras' projection toward the framing in use, once a frame. LateUpdate
 * damps the projection first, then heads for GoalPosition, which adds the lean and the zoomed
 * offset to the target's position and may clamp the result. Footprint supplies the geometry for
 * both bounds questions: how far ZoomInBounds lets a caller back off, and where KeptInBounds lets
 * the rig stand. Zoom and lean persist between frames and count in the same frame only when set
 * before LateUpdate.
 */
#include "characters/cameras/CameraFollow.h"

#include <algorithm>
#include <cmath>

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
    // Stored before the event is raised, so listeners that call Target() read the new one.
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

// Self without a target falls back to the world offset. Camera takes the rig's current axes, which
// still turn while the rig glides, so the goal moves with them.
glm::vec3 CameraFollow::Offset(const Properties& p) const {
    const glm::vec3 o = p.positionOffset;
    const Transform* axes = nullptr;
    if (p.positionSpace == SpaceEnum::Self) axes = Target();
    if (p.positionSpace == SpaceEnum::Camera) axes = &transform();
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

// Each ray is scaled until it has dropped by height, which gives its floor point: from 10 m up
// with fov 60 and aspect 1, a view straight down reaches about 5.8 m each way. A far ray with
// dir.z 1 and dir.y -2 over a 3 m wall hides 1.5 m; the smallest such value is kept, so that it
// holds for the other far rays too.
bool CameraFollow::Footprint(const Properties& p, float height, glm::vec2& lo, glm::vec2& hi,
                             float& hidden) const {
    // The rays through the screen's corners and edge middles meet the floor at these points.
    const Camera* cam = cameras.empty() ? nullptr : cameras.front().Get();
    if (!cam || p.orthographic || height <= 0.0f) return false;
    const glm::quat rotation = Math::Euler(Angles(p));
    const float tanHalf = std::tan(glm::radians(p.fov) * 0.5f);
    const float aspect = cam->aspect();
    lo = glm::vec2(1e9f);
    hi = glm::vec2(-1e9f);
    hidden = 1e9f;
    for (float sx : {-1.0f, 0.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const glm::vec3 dir = rotation * glm::vec3(sx * tanHalf * aspect, sy * tanHalf, 1.0f);
            // A ray at or above the horizon sees past any wall: no position keeps it in.
            if (dir.y > -1e-3f) return false;
            const glm::vec3 hit = dir * (height / -dir.y);
            lo = glm::min(lo, glm::vec2(hit.x, hit.z));
            hi = glm::max(hi, glm::vec2(hit.x, hit.z));
            // A ray that meets the floor behind the far wall passes under its top: hidden.
            if (sy > 0.0f && dir.z > 0.0f)
                hidden = std::min(hidden, farWallHeight * dir.z / -dir.y);
        }
    }
    if (hidden > 1e8f) hidden = 0.0f;
    return true;
}

void CameraFollow::ActiveBounds(glm::vec2& lo, glm::vec2& hi) const {
    lo = boundsMin;
    hi = boundsMax;
    const glm::vec3 at = ReferencePosition();
    for (const Room& r : rooms) {
        // Edges count as inside. The result is the box round both rectangles: bounds from x 0 to
        // 10 and a room from 10 to 14 give 0 to 14.
        if (at.x >= r.min.x && at.x <= r.max.x && at.z >= r.min.y && at.z <= r.max.y) {
            lo = glm::min(lo, r.min);
            hi = glm::max(hi, r.max);
            return;
        }
    }
}

float CameraFollow::ZoomInBounds(const Properties& p) const {
    glm::vec2 lo, hi;
    float hidden = 0.0f;
    const float height = Offset(p).y;
    if (!keepInBounds || !Footprint(p, height, lo, hi, hidden)) return 1e9f;
    glm::vec2 boundLo, boundHi;
    ActiveBounds(boundLo, boundHi);
    // The footprint grows with the rig's height, and so with the zoom; what the wall hides
    // does not.
    const glm::vec2 room = boundHi - boundLo + glm::vec2(0.0f, hidden);
    const glm::vec2 seen = hi - lo;
    // The tighter axis decides: 20 m over 8 m seen allows 2.5, 12 m over 6 m allows 2, so 2 is
    // returned.
    return std::min(seen.x > 0.0f ? room.x / seen.x : 1e9f, seen.y > 0.0f ? room.y / seen.y : 1e9f);
}

glm::vec3 CameraFollow::KeptInBounds(glm::vec3 rig, const Properties& p) const {
    glm::vec2 lo, hi;
    float hidden = 0.0f;
    if (!Footprint(p, rig.y, lo, hi, hidden)) return rig;
    glm::vec2 boundLo, boundHi;
    ActiveBounds(boundLo, boundHi);
    const auto keep = [](float at, float footLo, float footHi, float boundLo, float boundHi) {
        // A footprint of -4 to 6 in bounds of -10 to 10 lets the rig stand from -6 to 4. One of
        // -12 to 12 gives 2 to -2, a reversed range that std::clamp must not get, so the middle,
        // 0, is used.
        const float from = boundLo - footLo, to = boundHi - footHi;
        return from <= to ? std::clamp(at, from, to) : 0.5f * (from + to);
    };
    rig.x = keep(rig.x, lo.x, hi.x, boundLo.x, boundHi.x);
    rig.z = keep(rig.z, lo.y, hi.y, boundLo.y, boundHi.y + hidden);
    return rig;
}

glm::vec3 CameraFollow::GoalPosition(const Properties& p) const {
    const glm::vec3 goal = ReferencePosition() + glm::vec3(lean_, 0.0f, 0.0f) + zoom_ * Offset(p);
    return keepInBounds ? KeptInBounds(goal, p) : goal;
}

void CameraFollow::DriveCameras(const Properties& p, float dt) {
    // Resizing keeps the velocities already built up; added cameras start at rest.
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

    const glm::vec3 angles = Angles(p);
    Transform& rig = transform();
    // Returns before any damping of the rig: it either jumps to twice the zoomed offset or stays
    // where it is, and the glide starts on the next frame.
    if (FirstFrame) {
        if (startZoomedOutAtStart) {
            rig.SetPosition(ReferencePosition() + 2.0f * zoom_ * Offset(p));
            rig.SetEulerAngles(angles);
        }
        FirstFrame = false;
        return;
    }
    rig.SetPosition(Smoothing::SmoothDamp(rig.position(), GoalPosition(p), positionVelocity_,
                                          SmoothTime, Smoothing::kNoSpeedLimit, dt));
    rig.SetRotation(Smoothing::SmoothDamp(rig.rotation(), Math::Euler(angles), rotationVelocity_,
                                          SmoothTime, dt));
}

}  // namespace bistro::characters
