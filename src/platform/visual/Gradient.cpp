/*
 * Samples the colour and alpha tracks of a gradient separately, each with its own key search and
 * blend, then joins them in one colour.
 */
#include "platform/visual/Gradient.h"

namespace bistro::platform {

namespace {

// Index of the key at or after `time` and the blend from the one before it.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < time) ++i;
    if (i == 0) return {0, 1.0f};
    if (i == keys.size()) return {keys.size() - 1, 1.0f};
    const float span = keys[i].time - keys[i - 1].time;
    // With keys at 0.2 and 0.6, time 0.3 gives index 1 and a blend of 0.1 / 0.4 = 0.25.
    return {i, span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f};
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color out;
    if (!colorKeys.empty()) {
        const auto [i, t] = Locate(colorKeys, time);
        const Color& to = colorKeys[i].color;
        // Index 0 has no earlier key, so i - 1 must not be read.
        out = i == 0 ? to : Color::Lerp(colorKeys[i - 1].color, to, t);
    }
    // Overwrites whatever alpha the colour keys brought along.
    out.a = 1.0f;
    if (!alphaKeys.empty()) {
        const auto [i, t] = Locate(alphaKeys, time);
        const float to = alphaKeys[i].alpha;
        out.a = i == 0 ? to : alphaKeys[i - 1].alpha + (to - alphaKeys[i - 1].alpha) * t;
    }
    return out;
}

}  // namespace bistro::platform
