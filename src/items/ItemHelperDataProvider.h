#pragma once
// Flight tuning of items flying into a holder. t is the flight's progress: 0 at take-off,
// 1 at landing (curves are read on [0, 1]).
#include <glm/glm.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Asset.h"

namespace bistro::items {

class ItemHelperDataProvider : public platform::Asset {
public:
    // Share of the way from start to slot covered at t.
    virtual const platform::AnimationCurve& MoveCurve() const = 0;
    // Seconds of game time from take-off to landing.
    virtual float MoveDuration() const = 0;
    // Height above the straight path at t, times HeightMultiplier (world units).
    virtual const platform::AnimationCurve& HeightCurve() const = 0;
    virtual float HeightMultiplier() const = 0;
    // Factor on the item's scale at t, per axis (1 = unchanged).
    virtual glm::vec3 Scale(float t) const = 0;
};

}  // namespace bistro::items
