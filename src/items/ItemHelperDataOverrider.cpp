/*
 * Resolves each tuning value separately: the own field when its flag is set or there is no data,
 * otherwise the call is passed on to data.
 */
#include "items/ItemHelperDataOverrider.h"

namespace bistro::items {

const platform::AnimationCurve& ItemHelperDataOverrider::MoveCurve() const {
    return overrideMoveCurve || !data ? moveCurve : data->MoveCurve();
}

float ItemHelperDataOverrider::MoveDuration() const {
    return overrideMoveDuration || !data ? moveDuration : data->MoveDuration();
}

const platform::AnimationCurve& ItemHelperDataOverrider::HeightCurve() const {
    return overrideHeightCurve || !data ? heightCurve : data->HeightCurve();
}

float ItemHelperDataOverrider::HeightMultiplier() const {
    return overrideHeightMultiplier || !data ? heightMultiplier : data->HeightMultiplier();
}

// The flag switches the scale as a whole, not per axis; t reaches either source unchanged.
glm::vec3 ItemHelperDataOverrider::Scale(float t) const {
    return overrideScaleData || !data ? scaleData.Scale(t) : data->Scale(t);
}

}  // namespace bistro::items
