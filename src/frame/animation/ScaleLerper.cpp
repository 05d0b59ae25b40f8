/*
 * Reads and writes the target's local scale for the base animator; without a target, reads return
 * referenceValue and writes do nothing.
 */
#include "frame/animation/ScaleLerper.h"

#include <algorithm>

namespace bistro::VelmoAssets::Lerper {

glm::vec3 ScaleLerper::LerpedValue() const {
    const platform::SceneObject* t = target.Get();
    return t ? t->transform().localScale() : referenceValue;
}

void ScaleLerper::SetLerpedValue(glm::vec3 value) {
    if (platform::SceneObject* t = target.Get()) t->transform().SetLocalScale(value);
}

float ScaleLerper::GetDistance(glm::vec3 a, glm::vec3 b) const {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

glm::vec3 ScaleLerper::Lerp(glm::vec3 from, glm::vec3 to, float t) const {
    // The clamp keeps the result between the two ends even when a curve returns, say, 1.2.
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace bistro::VelmoAssets::Lerper
