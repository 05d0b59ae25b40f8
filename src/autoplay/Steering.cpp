#include "autoplay/Steering.h"

#include <algorithm>
#include <cmath>

#include "autoplay/PathDetour.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/input/DragInput.h"
#include "characters/player/Humanoid_Player.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/nav/NavMeshQuery.h"

namespace bistro::autoplay {

using namespace bistro::platform;

namespace {

// A corner counts as passed this close; nearer corners make the cook wobble round them.
constexpr float kCornerReach = 0.2f;
constexpr double kReplanEvery = 1.5;  // seconds of game time while walking
constexpr double kStuckAfter = 0.6;   // seconds without progress
constexpr float kStuckDistance = 0.05f;
// Where the finger goes down, as fractions of the screen: the middle first, then other
// points clear of the interface bands at the top and bottom when a press does not take.
struct Fraction {
    float x, y;
};
constexpr Fraction kAnchors[] = {
    {0.5f, 0.5f}, {0.5f, 0.38f}, {0.5f, 0.62f}, {0.3f, 0.45f}, {0.7f, 0.55f}};

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

glm::vec2 Steering::ScreenDirectionFor(glm::vec3 world, const Transform* relativeTo) {
    glm::vec2 w(world.x, world.z);
    if (glm::length(w) <= 1e-6f) return glm::vec2(0.0f);
    w = glm::normalize(w);
    if (!relativeTo) return w;
    // The joystick turns screen (x, y) into relativeTo's local (x, 0, y); solve for the
    // screen vector whose image points along w on the floor.
    const glm::vec3 a = relativeTo->TransformDirection(glm::vec3(1, 0, 0));
    const glm::vec3 b = relativeTo->TransformDirection(glm::vec3(0, 0, 1));
    const float det = a.x * b.z - b.x * a.z;
    if (std::abs(det) < 1e-6f) return w;
    const glm::vec2 s((w.x * b.z - b.x * w.y) / det, (a.x * w.y - w.x * a.z) / det);
    const float l = glm::length(s);
    return l > 1e-6f ? s / l : glm::vec2(0.0f);
}

void Steering::SetTarget(glm::vec3 target, float tolerance) {
    tolerance_ = tolerance;
    if (target_ && glm::length(*target_ - target) < 0.05f) return;
    target_ = target;
    needPlan_ = true;
    arrived_ = false;
    unreachable_ = false;
}

void Steering::ClearTarget() {
    target_.reset();
    path_.clear();
    arrived_ = false;
    unreachable_ = false;
}

void Steering::SetKeepOut(std::vector<Aabb> boxes) {
    const auto same = [](const Aabb& a, const Aabb& b) { return a.min == b.min && a.max == b.max; };
    if (std::equal(boxes.begin(), boxes.end(), keepOut_.begin(), keepOut_.end(), same)) return;
    keepOut_ = std::move(boxes);
    if (target_ && !arrived_) needPlan_ = true;
}

void Steering::Release() {
    if (!fingerDown_) return;
    Pointer::Of(app_).PointerUp(kFinger, anchor_);
    fingerDown_ = false;
}

void Steering::Press() {
    const glm::vec2 size = Screen::Of(app_).size();
    const Fraction f = kAnchors[static_cast<std::size_t>(anchorChoice_) % std::size(kAnchors)];
    anchor_ = glm::vec2(size.x * f.x, size.y * f.y);
    Pointer::Of(app_).PointerDown(kFinger, anchor_);
    fingerDown_ = true;
    idlePressUpdates_ = 0;
}

void Steering::Plan(glm::vec3 from) {
    needPlan_ = false;
    lastPlanTime_ = app_.time().time;
    watchTime_ = lastPlanTime_;
    watchPosition_ = from;
    NavMeshPath p = NavMeshQuery::CalculatePath(app_, from, *target_);
    if (p.status == NavMeshPathStatus::Invalid || p.corners.empty()) {
        path_.clear();
        unreachable_ = true;
        return;
    }
    unreachable_ = false;
    path_ = keepOut_.empty() ? std::move(p.corners)
                             : DetourAround(app_, std::move(p.corners), keepOut_);
    corner_ = path_.size() > 1 ? 1 : 0;
}

void Steering::Update(characters::Humanoid_Player& cook) {
    if (!target_) {
        Release();
        return;
    }
    const glm::vec3 pos = cook.transform().position();
    const double now = app_.time().time;
    if (!arrived_) {
        if (!needPlan_ && now - lastPlanTime_ >= kReplanEvery) needPlan_ = true;
        if (now - watchTime_ >= kStuckAfter) {
            if (Flat(pos, watchPosition_) < kStuckDistance && fingerDown_) needPlan_ = true;
            watchTime_ = now;
            watchPosition_ = pos;
        }
    }
    if (needPlan_) Plan(pos);
    if (unreachable_ || path_.empty()) {
        Release();
        return;
    }
    // Once there, only a push well beyond the tolerance sets it walking again.
    if (Flat(pos, path_.back()) <= (arrived_ ? 2.0f * tolerance_ : tolerance_)) {
        arrived_ = true;
        Release();
        return;
    }
    // Pushed off the end after arriving: walk back.
    if (arrived_) {
        arrived_ = false;
        Plan(pos);
        if (path_.empty()) return;
    }
    while (corner_ + 1 < path_.size() && Flat(pos, path_[corner_]) < kCornerReach) ++corner_;

    characters::Movement_DirectionalNavMesh* movement = cook.GetMovement();
    characters::DragInput* joystick = movement ? movement->GetDragInput() : nullptr;
    if (!joystick) return;
    if (!fingerDown_) {
        // The press sets the anchor; the push follows next frame.
        Press();
        return;
    }
    if (joystick->IsDragging()) {
        idlePressUpdates_ = 0;
    } else if (++idlePressUpdates_ > 2) {
        // The press did not take (or the drag was stopped): lift, and press elsewhere.
        Release();
        ++anchorChoice_;
        return;
    }
    const glm::vec3 to = path_[corner_] - pos;
    const SceneObject* frame = joystick->relativeTo.Get();
    const glm::vec2 screen = ScreenDirectionFor(to, frame ? &frame->transform() : nullptr);
    float ratio = 1.0f;
    if (corner_ + 1 == path_.size()) {
        // Ease in on the last leg so that one frame's step never jumps past the end.
        const float speed = movement->LinearSpeed() * characters::Movement::SpeedMultiplier();
        const float dt = std::max(app_.time().deltaTime, 1e-4f);
        const float step = speed * dt;
        if (step > 0.0f) ratio = std::clamp(0.8f * Flat(pos, path_[corner_]) / step, 0.05f, 1.0f);
    }
    Pointer::Of(app_).PointerMove(kFinger, anchor_ + screen * joystick->Radius() * ratio);
}

}  // namespace bistro::autoplay
