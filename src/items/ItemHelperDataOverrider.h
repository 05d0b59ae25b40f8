#pragma once
// Flight tuning that takes another tuning asset and replaces some of its values: each value
// is the own one when its override flag is set, else data's. Without data every value is the
// own one (whose defaults are those of ItemHelperData).
#include "items/ItemHelperData.h"
#include "items/ItemHelperDataProvider.h"
#include "items/ScaleData.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class ItemHelperDataOverrider : public ItemHelperDataProvider {
public:
    static constexpr const char* kClassName = "ItemHelperDataOverrider";

    ItemHelperData* data = nullptr;
    bool overrideMoveCurve = false;
    // share of the way by share of the duration [Limit: none]
    platform::AnimationCurve moveCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool overrideMoveDuration = false;
    float moveDuration = 0.3f;  // seconds [Limit: >= 0]
    bool overrideHeightCurve = false;
    // lift, times heightMultiplier, by share of the duration [Limit: none]
    platform::AnimationCurve heightCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    bool overrideHeightMultiplier = false;
    float heightMultiplier = 0.0f;  // m of lift per unit of heightCurve [Limit: none]
    bool overrideScaleData = false;
    ScaleData scaleData;

    bool HasData() const { return data != nullptr; }

    // The reference points into this asset or into data, whichever was chosen, and is valid only
    // while that one lives.
    const platform::AnimationCurve& MoveCurve() const override;
    float MoveDuration() const override;
    const platform::AnimationCurve& HeightCurve() const override;
    float HeightMultiplier() const override;
    glm::vec3 Scale(float t) const override;

    template <class B>
    static void Describe(B& b) {
        b.Field("data", &ItemHelperDataOverrider::data);
        b.Field("overrideMoveCurve", &ItemHelperDataOverrider::overrideMoveCurve);
        b.Field("moveCurve", &ItemHelperDataOverrider::moveCurve);
        b.Field("overrideMoveDuration", &ItemHelperDataOverrider::overrideMoveDuration);
        b.Field("moveDuration", &ItemHelperDataOverrider::moveDuration);
        b.Field("overrideHeightCurve", &ItemHelperDataOverrider::overrideHeightCurve);
        b.Field("heightCurve", &ItemHelperDataOverrider::heightCurve);
        b.Field("overrideHeightMultiplier", &ItemHelperDataOverrider::overrideHeightMultiplier);
        b.Field("heightMultiplier", &ItemHelperDataOverrider::heightMultiplier);
        b.Field("overrideScaleData", &ItemHelperDataOverrider::overrideScaleData);
        b.Field("scaleData", &ItemHelperDataOverrider::scaleData);
        // Checks the own value even while data's is in use; data's duration is covered by the rule
        // of its own class.
        b.Rule("moveDuration", "must not be negative",
               [](const ItemHelperDataOverrider& d) { return d.moveDuration >= 0.0f; });
    }
};

}  // namespace bistro::items
