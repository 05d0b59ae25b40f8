/*
 * Reads and writes a rectangle's anchoredPosition for the base animator's steps; without a target,
 * reads give referenceValue and writes do nothing.
 */
#include "frame/animation/AnchoredPositionLerper.h"

#include <algorithm>

namespace bistro::VelmoAssets::Lerper {

glm::vec2 AnchoredPositionLerper::LerpedValue() const {
    const platform::RectTransform* t = target.Get();
    return t ? t->anchoredPosition : referenceValue;
}

void AnchoredPositionLerper::SetLerpedValue(glm::vec2 value) {
    if (platform::RectTransform* t = target.Get()) t->anchoredPosition = value;
}

float AnchoredPositionLerper::GetDistance(glm::vec2 a, glm::vec2 b) const {
    // The squared length is enough, since Filter only compares distances: points (3, 4) apart give
    // 25.
    const glm::vec2 d = a - b;
    return glm::dot(d, d);
}

glm::vec2 AnchoredPositionLerper::Lerp(glm::vec2 from, glm::vec2 to, float t) const {
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace bistro::VelmoAssets::Lerper
