#pragma once
// How an item's scale pulses during a flight: a factor per axis (or one for all) read from
// curves at the flight's progress, with its distance from 1 multiplied by offsetMultiplier.
#include <glm/glm.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Describe.h"

namespace bistro::items {

struct ScaleData {
    bool uniform = true;
    // scale factor by share of the move [Limit: none]
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // scale factor by share of the move [Limit: none]
    platform::AnimationCurve xScaleCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // scale factor by share of the move [Limit: none]
    platform::AnimationCurve yScaleCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // scale factor by share of the move [Limit: none]
    platform::AnimationCurve zScaleCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float offsetMultiplier = 1.0f;  // multiplier on the curves' distance from 1 [Limit: none]

    glm::vec3 Scale(float t) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("uniform", &ScaleData::uniform);
        b.Field("scaleCurve", &ScaleData::scaleCurve);
        b.Field("xScaleCurve", &ScaleData::xScaleCurve);
        b.Field("yScaleCurve", &ScaleData::yScaleCurve);
        b.Field("zScaleCurve", &ScaleData::zScaleCurve);
        b.Field("offsetMultiplier", &ScaleData::offsetMultiplier);
    }
};

}  // namespace bistro::items
