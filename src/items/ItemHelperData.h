#pragma once
// A flight tuning asset. The one named "ItemHelperData" is the application-wide default;
// holders may name others. Fields left out of the data keep the defaults below: a straight
// 0.3 s flight without height or scaling.
#include "items/ItemHelperDataProvider.h"
#include "items/ScaleData.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class ItemHelperData : public ItemHelperDataProvider {
public:
    static constexpr const char* kClassName = "ItemHelperData";

    // share of the way by share of the duration [Limit: none]
    platform::AnimationCurve moveCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float moveDuration = 0.3f;  // seconds [Limit: >= 0]
    // lift, times heightMultiplier, by share of the duration [Limit: none]
    platform::AnimationCurve heightCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float heightMultiplier = 0.0f;  // m of lift per unit of heightCurve [Limit: none]
    ScaleData scaleData;

    const platform::AnimationCurve& MoveCurve() const override { return moveCurve; }
    float MoveDuration() const override { return moveDuration; }
    const platform::AnimationCurve& HeightCurve() const override { return heightCurve; }
    float HeightMultiplier() const override { return heightMultiplier; }
    glm::vec3 Scale(float t) const override { return scaleData.Scale(t); }

    template <class B>
    static void Describe(B& b) {
        b.Field("moveCurve", &ItemHelperData::moveCurve);
        b.Field("moveDuration", &ItemHelperData::moveDuration);
        b.Field("heightCurve", &ItemHelperData::heightCurve);
        b.Field("heightMultiplier", &ItemHelperData::heightMultiplier);
        b.Field("scaleData", &ItemHelperData::scaleData);
        b.Rule("moveDuration", "must not be negative",
               [](const ItemHelperData& d) { return d.moveDuration >= 0.0f; });
    }
};

}  // namespace bistro::items
