#pragma once
// A camera: where the renderer looks from, and the conversions between world points and
// the screen. It looks along its object's forward (+z) with its up (+y), covers the whole
// screen (platform/input/Screen.h) and ignores its object's scale.
//
// Screen points are pixels from the bottom-left corner; viewport points run from (0, 0) at
// the bottom-left to (1, 1) at the top-right. The z of a screen or viewport point is the
// distance in world units in front of the camera along its forward (negative: behind it).
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr const char* kClassName = "Camera";
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees, in (0, 180) [Limit: 0 < fieldOfView < 180]
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (m) [Limit: > 0]
    float nearClipPlane = 0.3f;     // world units (m) [Limit: > 0]
    float farClipPlane = 1000.0f;   // m [Limit: > nearClipPlane]

    // The first enabled camera (on an active object) tagged "MainCamera", in the order the
    // cameras were enabled; nullptr when there is none.
    static Camera* main();
    static Camera* main(Application& app);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    // From the near plane through the point (parallel to forward when orthographic).
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("fieldOfView", &Camera::fieldOfView);
        b.Field("orthographic", &Camera::orthographic);
        b.Field("orthographicSize", &Camera::orthographicSize);
        b.Field("nearClipPlane", &Camera::nearClipPlane);
        b.Field("farClipPlane", &Camera::farClipPlane);
        b.Rule("fieldOfView", "must be between 0 and 180 degrees",
               [](const Camera& c) { return c.fieldOfView > 0.0f && c.fieldOfView < 180.0f; });
        b.Rule("orthographicSize", "must be above 0",
               [](const Camera& c) { return c.orthographicSize > 0.0f; });
    }

private:
    // Half the view's width and height at distance z in front of the camera.
    glm::vec2 HalfExtentAt(float z) const;
};

}  // namespace bistro::platform
