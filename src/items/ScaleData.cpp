/*
 * Turns curve samples into a scale factor per axis.
 */
#include "items/ScaleData.h"

namespace bistro::items {

glm::vec3 ScaleData::Scale(float t) const {
    const glm::vec3 s = uniform ? glm::vec3(scaleCurve.Evaluate(t))
                                : glm::vec3(xScaleCurve.Evaluate(t), yScaleCurve.Evaluate(t),
                                            zScaleCurve.Evaluate(t));
    // A sample of 1.2 with a multiplier of 0.5 gives 1.1.
    return (s - 1.0f) * offsetMultiplier + 1.0f;
}

}  // namespace bistro::items
