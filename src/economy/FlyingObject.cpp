/*
 * Moves a pooled object through the world along a lifted arc. Create takes an instance from the
 * template's pool and stores its callback, then StartFlight records the path, a random lean angle
 * and the start time. Step works out the whole pose from the elapsed game time, so no error builds
 * up between frames.
 */
#include "economy/FlyingObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

using namespace bistro::platform;

FlyingObject* FlyingObject::Create(FlyingObject* poolTemplate, glm::vec3 start, glm::vec3 end,
                                   std::function<void()> onTargetReached) {
    if (!poolTemplate) return nullptr;
    auto* f = dynamic_cast<FlyingObject*>(poolTemplate->Get(true));
    if (!f) return nullptr;
    f->onTargetReached = std::move(onTargetReached);
    f->StartFlight(start, end);
    return f;
}

void FlyingObject::StartFlight(glm::vec3 start, glm::vec3 end) {
    start_ = start;
    end_ = end;
    angle_ = app().random().Range(heightOffsetAngleRange.x, heightOffsetAngleRange.y);
    startTime_ = app().time().time;
    BeginFlight();
    // Placed at once, so it is never drawn where its previous flight ended.
    Step();
}

bool FlyingObject::Step() {
    // With a duration of 0.5, t is 0.25 after 0.125 seconds; a zero duration skips the division
    // and counts as finished.
    const float t =
        duration > 0.0f
            ? std::clamp(static_cast<float>((app().time().time - startTime_) / duration), 0.0f,
                         1.0f)
            : 1.0f;
    const float c = std::clamp(flyCurve.Evaluate(t), 0.0f, 1.0f);
    glm::vec3 lift = glm::vec3(0.0f, 1.0f, 0.0f) * (heightMultiplier * heightCurve.Evaluate(t));
    const glm::vec3 direction = end_ - start_;
    // When start and end coincide there is no axis to normalize, so the lift stays vertical.
    if (glm::dot(direction, direction) > 0.0f)
        lift = Math::AngleAxis(angle_, glm::normalize(direction)) * lift;
    transform().SetPosition(start_ + direction * c + lift);
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(t)));
    return t >= 1.0f;
}

}  // namespace bistro::economy
