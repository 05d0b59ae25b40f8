#pragma once
// Animates a renderer's material colour between two absolute colours. Nearness to the goal
// is measured in hue, saturation and value, as the eye judges colour change.
#include "frame/animation/Lerper.h"
#include "platform/core/Color.h"
#include "platform/visual/Renderer.h"

namespace bistro::VelmoAssets::Lerper {

class ColorLerper : public LerperOf<platform::Renderer, platform::Color, platform::Color> {
public:
    static constexpr const char* kClassName = "ColorLerper";

    platform::Color LerpedValue() const override;
    void SetLerpedValue(platform::Color value) override;
    platform::Color GetFirstValue() const override { return firstValueModifier; }
    platform::Color GetSecondValue() const override { return secondValueModifier; }
    float GetDistance(platform::Color a, platform::Color b) const override;
    platform::Color Lerp(platform::Color from, platform::Color to, float t) const override;
    using LerperOf::Lerp;

    template <class B>
    static void Describe(B& b) {
        LerperOf::Describe(b);
    }
};

}  // namespace bistro::VelmoAssets::Lerper
