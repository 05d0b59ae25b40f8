/*
 * Connects the base animator to the colour of a renderer's material; without a renderer, reads
 * return referenceValue and writes are dropped.
 */
#include "frame/animation/ColorLerper.h"

namespace bistro::VelmoAssets::Lerper {

using platform::Color;

Color ColorLerper::LerpedValue() const {
    const platform::Renderer* r = target.Get();
    return r ? r->material.color : referenceValue;
}

void ColorLerper::SetLerpedValue(Color value) {
    if (platform::Renderer* r = target.Get()) r->material.color = value;
}

float ColorLerper::GetDistance(Color a, Color b) const {
    const auto x = a.ToHsv();
    const auto y = b.ToHsv();
    float sum = 0.0f;
    // The sum stays squared because Filter only compares two distances, and a root would not
    // change their order.
    for (std::size_t i = 0; i < 3; ++i) sum += (x[i] - y[i]) * (x[i] - y[i]);
    return sum;
}

Color ColorLerper::Lerp(Color from, Color to, float t) const {
    return Color::Lerp(from, to, t);
}

}  // namespace bistro::VelmoAssets::Lerper
