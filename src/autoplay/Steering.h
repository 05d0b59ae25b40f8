#pragma once
// Walks the cook to a point the way a person does: one finger on the drag joystick, pushed
// along a path planned over the navigation mesh, lifted on arrival. It only reads the scene
// and queues pointer events; the cook moves by its own joystick-driven movement, so
// everything the game does for a player's drag (edge sliding, chef-mode cancellation,
// triggers) happens exactly as it would for a finger.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/WorldShape.h"

namespace bistro::platform {
class Application;
class Transform;
}  // namespace bistro::platform

namespace bistro::characters {
class Humanoid_Player;
}  // namespace bistro::characters

namespace bistro::autoplay {

class Steering {
public:
    static constexpr int kFinger = 0;

    explicit Steering(platform::Application& app) : app_(app) {}

    // Heads for `target` (world), done once within `tolerance` metres of the path's end
    // (horizontally). A target within 5 cm of the current one keeps the current plan.
    void SetTarget(glm::vec3 target, float tolerance = 0.15f);
    // No target: the finger lifts at the next update.
    void ClearTarget();
    // Floor boxes the walk goes round where it can (PathDetour); a change plans again.
    void SetKeepOut(std::vector<platform::Aabb> boxes);
    bool HasTarget() const { return target_.has_value(); }
    // At the end of the planned path (which is as near as the mesh gets to the target).
    bool Arrived() const { return arrived_; }
    // No path at all (no mesh, or planning failed) for the current target.
    bool Unreachable() const { return unreachable_; }
    bool FingerDown() const { return fingerDown_; }
    const std::vector<glm::vec3>& Path() const { return path_; }

    // Once per frame, after the frame's movement: plans when needed and queues the pointer
    // events that the joystick reads in the next frame.
    void Update(characters::Humanoid_Player& cook);
    // Lifts the finger now (queued for the next frame) without forgetting the target.
    void Release();

    // The unit screen direction (x right, y up) that makes the joystick walk along the
    // horizontal world direction `world`, through the joystick's frame `relativeTo` (none:
    // screen up is world +z). Zero for a zero direction.
    static glm::vec2 ScreenDirectionFor(glm::vec3 world, const platform::Transform* relativeTo);

private:
    void Plan(glm::vec3 from);
    void Press();

    platform::Application& app_;
    std::optional<glm::vec3> target_;
    float tolerance_ = 0.15f;
    std::vector<glm::vec3> path_;
    std::vector<platform::Aabb> keepOut_;
    std::size_t corner_ = 0;
    bool needPlan_ = false;
    bool arrived_ = false;
    bool unreachable_ = false;
    bool fingerDown_ = false;
    // Updates since the press without the joystick dragging: a press on the interface, or
    // a drag the game stopped (the finger must lift before it drags again).
    int idlePressUpdates_ = 0;
    int anchorChoice_ = 0;
    glm::vec2 anchor_{0.0f};
    // Progress watch: replans when the cook has not moved for a while (pushed by someone,
    // or slid into a corner).
    double lastPlanTime_ = 0.0;
    double watchTime_ = 0.0;
    glm::vec3 watchPosition_{0.0f};
};

}  // namespace bistro::autoplay
