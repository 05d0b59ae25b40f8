/*
 * Converts points between world, viewport and screen space, and keeps the per-application list
 * from which the main camera is picked. World and viewport conversions both rest on HalfExtentAt,
 * the view's half size at a depth; the screen versions go through viewport space and differ only
 * by the pixel size. OnEnabled and OnDisabled maintain the list, whose order decides between
 * several tagged cameras.
 */
#include "platform/visual/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"

namespace bistro::platform {

namespace {

struct Statics {
    std::vector<Ref<Camera>> enabled;  // in the order they were enabled
};

}  // namespace

Camera* Camera::main() {
    if (!Application::HasCurrent()) return nullptr;
    return main(Application::Current());
}

Camera* Camera::main(Application& app) {
    auto& enabled = app.State<Statics>().enabled;
    // Empty references go first, because the loop below uses the result of Get() without a null
    // check.
    std::erase_if(enabled, [](const Ref<Camera>& c) { return c.IsEmpty(); });
    for (const Ref<Camera>& ref : enabled) {
        Camera* c = ref.Get();
        if (c->isActiveAndEnabled() && c->sceneObject().tag == kMainCameraTag) return c;
    }
    return nullptr;
}

void Camera::OnEnabled() {
    app().State<Statics>().enabled.emplace_back(this);
}

void Camera::OnDisabled() {
    auto& enabled = app().State<Statics>().enabled;
    std::erase_if(enabled, [this](const Ref<Camera>& c) { return c.Get() == this; });
}

int Camera::pixelWidth() const {
    return Screen::Of(app()).width();
}
int Camera::pixelHeight() const {
    return Screen::Of(app()).height();
}
float Camera::aspect() const {
    // Both casts matter: in integers, 1920 / 1080 would give 1 instead of 1.78.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::vec2 Camera::HalfExtentAt(float z) const {
    // An orthographic view has the same extent at every depth, so z is unused there. In
    // perspective a 60 degree view at z = 10 has a half height of 10 * tan(30) = 5.77, and at 16:9
    // a half width of 10.26.
    const float halfHeight =
        orthographic ? orthographicSize : z * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Transform& t = transform();
    // Undoing the rotation expresses the offset along the camera's own axes, which makes local.z
    // the distance along forward.
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    // Perspective extents grow with the distance; the sign of z keeps points behind the
    // camera mirrored, as the projection does.
    const glm::vec2 half = HalfExtentAt(orthographic ? 1.0f : local.z);
    // Maps -half..half to 0..1: a point on the axis gives 0.5, and local.x equal to half.x gives
    // 1, the right edge.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const Transform& t = transform();
    const glm::vec2 half = HalfExtentAt(viewport.z);
    // The inverse of the mapping in WorldToViewportPoint: a viewport x of 0.75 becomes 0.5, half
    // of the half width to the right of the centre.
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                          viewport.z);
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    Ray ray;
    ray.origin = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane));
    if (orthographic) {
        // Orthographic rays are parallel, so the viewport point moves only the origin.
        ray.direction = transform().forward();
    } else {
        // Taken at one unit, so a near plane at zero still gives a direction.
        ray.direction = glm::normalize(ViewportToWorldPoint(glm::vec3(viewport, 1.0f)) -
                                       transform().position());
    }
    return ray;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The z of 0 is a filler: only x and y go on, and ViewportPointToRay supplies its own depths.
    const glm::vec3 v = ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    return ViewportPointToRay(glm::vec2(v));
}

}  // namespace bistro::platform
