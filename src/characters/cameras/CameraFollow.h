#pragma once
// The restaurant camera rig: follows its target (normally the cook) at a framing's offset
// and angle, gliding there by critically damped smoothing, and drives the projection of its
// cameras. A temporary framing (AltProperties) replaces the default one while it is set.
// Runs after all per-frame updates, so it sees where the target moved this frame.
//
// Two things shape where the rig goes beside the framing: a zoom (the offset's scale, set by
// whoever frames the view, such as KitchenRowFraming) and the room bounds. With bounds set,
// the rig stops where the floor the view covers would leave the room on that axis, so that
// nothing past the walls shows; a view wider or deeper than the room is centred on it. The
// wall along the far bound hides the floor just behind it, so the view may reach past that
// bound by as much as a wall of farWallHeight hides. A side room (rooms) adds its floor to
// the bounds while the target stands in it. A lean (set by the framing) shifts the point the
// view centres on away from the target, sideways.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

class CameraFollow : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraFollow";

    // Axes along which an offset is taken, or to which angles are added.
    enum class SpaceEnum { World = 0, Self = 1, Camera = 2 };

    struct Properties {
        SpaceEnum positionSpace = SpaceEnum::World;
        SpaceEnum rotationSpace = SpaceEnum::World;
        // m [Limit: none]
        glm::vec3 positionOffset{0.0f};  // World: as is; Self: the target's axes; Camera: the rig's
        // degrees [Limit: none]
        glm::vec3 rotation{0.0f};  // Euler degrees; the target's angles are added unless World
        bool orthographic = false;
        float orthographicSize = 5.0f;  // half the view's height, world units (m) [Limit: > 0]
        float fov = 60.0f;              // vertical, degrees [Limit: 0 < fov < 180]

        template <class B>
        static void Describe(B& b) {
            b.Field("positionSpace", &Properties::positionSpace);
            b.Field("rotationSpace", &Properties::rotationSpace);
            b.Field("positionOffset", &Properties::positionOffset);
            b.Field("rotation", &Properties::rotation);
            b.Field("orthographic", &Properties::orthographic);
            b.Field("orthographicSize", &Properties::orthographicSize);
            b.Field("fov", &Properties::fov);
        }
    };

    // A floor rectangle (x, z) beside the bounds: a room the target can walk into.
    struct Room {
        glm::vec2 min{0.0f};  // m, world x and z [Limit: < max]
        glm::vec2 max{0.0f};  // m [Limit: > min]

        template <class B>
        static void Describe(B& b) {
            b.Field("min", &Room::min);
            b.Field("max", &Room::max);
        }
    };

    // Raised whenever Target is written, and once when first activated.
    platform::Event<> TargetChanged;

    std::vector<platform::Ref<platform::Camera>> cameras;  // projections driven by the framing
    float SmoothTime = 0.3f;                               // seconds [Limit: >= 0]
    Properties defaultProperties;
    bool startZoomedOutAtStart = true;  // the first placement is at twice the offset
    bool FirstFrame = true;             // the next update is the first
    // The floor rectangle (x, z) the view stays inside, when keepInBounds.
    bool keepInBounds = false;
    glm::vec2 boundsMin{-10.0f};  // m, world x and z [Limit: < boundsMax]
    glm::vec2 boundsMax{10.0f};   // m [Limit: > boundsMin]
    float farWallHeight = 0.0f;   // m: the height of the wall along boundsMax's z [Limit: >= 0]
    std::vector<Room> rooms;      // side rooms; the first holding the target joins the bounds

    platform::Transform* Target() const;
    void SetTarget(platform::Transform* target);
    // The target's position, or the origin without a target.
    glm::vec3 ReferencePosition() const;

    const Properties* AltProperties() const { return altProperties_ ? &*altProperties_ : nullptr; }
    void SetAltProperties(const Properties& properties) { altProperties_ = properties; }
    void UnsetAltProperties() { altProperties_.reset(); }
    // The framing in use: AltProperties when set, else defaultProperties.
    const Properties& CurrentProperties() const;

    // The offset's scale: above 1 the view backs off along it and covers more floor.
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom) { zoom_ = zoom > 0.0f ? zoom : 1.0f; }
    // A sideways shift (m, world) of the point the view centres on, from the target.
    float Lean() const { return lean_; }
    void SetLean(float lean) { lean_ = lean; }
    // The largest zoom whose view fits the bounds in use (the bounds and the room the target
    // stands in) with framing `p`; unbounded while keepInBounds is off.
    float ZoomInBounds(const Properties& p) const;
    // The floor rectangle the view is kept inside now: the bounds, joined by the first room
    // that holds the target.
    void ActiveBounds(glm::vec2& lo, glm::vec2& hi) const;
    // Where the rig heads for with framing `p`: the target plus the zoomed offset, kept inside
    // the bounds when they are on.
    glm::vec3 GoalPosition(const Properties& p) const;

    void OnFirstActivated() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("Target", &CameraFollow::target_);
        b.Field("cameras", &CameraFollow::cameras);
        b.Field("SmoothTime", &CameraFollow::SmoothTime);
        b.Field("defaultProperties", &CameraFollow::defaultProperties);
        b.Field("startZoomedOutAtStart", &CameraFollow::startZoomedOutAtStart);
        b.Field("keepInBounds", &CameraFollow::keepInBounds);
        b.Field("boundsMin", &CameraFollow::boundsMin);
        b.Field("boundsMax", &CameraFollow::boundsMax);
        b.Field("farWallHeight", &CameraFollow::farWallHeight);
        b.Field("rooms", &CameraFollow::rooms);
        b.Rule("farWallHeight", "must not be negative",
               [](const CameraFollow& c) { return c.farWallHeight >= 0.0f; });
        b.Rule("rooms", "each room's max must be above its min on both axes",
               [](const CameraFollow& c) {
                   for (const Room& r : c.rooms)
                       if (!(r.max.x > r.min.x && r.max.y > r.min.y)) return false;
                   return true;
               });
        b.Rule("boundsMax", "must be above boundsMin on both axes", [](const CameraFollow& c) {
            return !c.keepInBounds ||
                   (c.boundsMax.x > c.boundsMin.x && c.boundsMax.y > c.boundsMin.y);
        });
    }

private:
    struct ProjectionVelocity {
        float fov = 0.0f;
        float orthographicSize = 0.0f;
    };

    glm::vec3 Offset(const Properties& p) const;
    glm::vec3 Angles(const Properties& p) const;
    void DriveCameras(const Properties& p, float deltaTime);
    glm::vec3 KeptInBounds(glm::vec3 rigPosition, const Properties& p) const;
    // The floor the view covers from a rig `height` above it, relative to the rig (x, z), and
    // how far past the far bound the far wall hides floor; false when a ray through the
    // screen's edge meets no floor.
    bool Footprint(const Properties& p, float height, glm::vec2& lo, glm::vec2& hi,
                   float& hidden) const;

    platform::Ref<platform::SceneObject> target_;
    std::optional<Properties> altProperties_;
    float zoom_ = 1.0f;
    float lean_ = 0.0f;
    glm::vec3 positionVelocity_{0.0f};
    // Rates of the four components; at rest, so the first frames do not tilt the view.
    glm::quat rotationVelocity_{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<ProjectionVelocity> projectionVelocities_;  // one per camera
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::CameraFollow::SpaceEnum> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, characters::CameraFollow::SpaceEnum>> Values() {
        using S = characters::CameraFollow::SpaceEnum;
        return {{"World", S::World}, {"Self", S::Self}, {"Camera", S::Camera}};
    }
};
}  // namespace bistro::platform
