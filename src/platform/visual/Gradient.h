#pragma once
// A colour that changes over a particle's life (or any 0..1 span): colour keys and alpha keys,
// each at a time in [0, 1], blended linearly between neighbours and held beyond the ends.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

struct GradientColorKey {
    Color color;        // its alpha is ignored: alpha comes from the alpha keys
    float time = 0.0f;  // share of the gradient [Limit: 0..1]

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &GradientColorKey::color);
        b.Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;  // fraction [Limit: 0..1]
    float time = 0.0f;   // share of the gradient [Limit: 0..1]

    template <class B>
    static void Describe(B& b) {
        b.Field("alpha", &GradientAlphaKey::alpha);
        b.Field("time", &GradientAlphaKey::time);
    }
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys;  // in time order; none reads as white
    std::vector<GradientAlphaKey> alphaKeys;  // in time order; none reads as opaque

    Color Evaluate(float time) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("colorKeys", &Gradient::colorKeys);
        b.Field("alphaKeys", &Gradient::alphaKeys);
    }
};

}  // namespace bistro::platform
