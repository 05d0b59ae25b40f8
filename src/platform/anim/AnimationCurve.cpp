/*
 * Builds keyframe curves, samples them, and reads them from JSON. The constructor and AddKey both
 * keep the keys in time order, which Evaluate needs for its binary search. The JSON reader fills a
 * local key list, works out the missing tangents in a second pass, and assigns the curve only on
 * success, so a failed read leaves the caller's curve as it was.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationCurveCodec.h"

namespace bistro::platform {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order; that order decides which value
    // lies on each side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope, the cubic becomes the straight line: (0, 0) to (2, 4)
    // gives 2. Equal times would divide by zero, so they get 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // After any keys at the same time, so a key added later wins the right side of a jump.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both range tests below, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    Keyframe probe;
    probe.time = time;
    // The range tests leave time strictly between the first and last key, so hi is neither begin()
    // nor end() and hi - 1 is valid.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), probe, ByTime);
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;  // > 0: k0.time <= time < k1.time
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. For Linear(0,
    // 0, 2, 4) at time 0.5, s is 0.25 and the sum is 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& out, LoadContext& ctx,
                                      const std::string& p) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (name == "linear") {
            out = AnimationCurve::Linear(0, 0, 1, 1);
            return true;
        }
        if (name == "easeInOut") {
            out = AnimationCurve::EaseInOut(0, 0, 1, 1);
            return true;
        }
        ctx.Fail(p, "unknown curve preset \"" + name + "\" (one of: linear, easeInOut)");
        return false;
    }
    if (!j.is_array()) {
        ctx.Fail(p,
                 "expected a list of keys [time, value(, inTangent, outTangent)] or a preset name, "
                 "found " +
                     JsonTypeName(j));
        return false;
    }
    std::vector<Keyframe> keys(j.size());
    std::vector<bool> autoTangent(j.size(), false);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& k = j[i];
        const std::string kp = p + "/" + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) ||
            !std::all_of(k.begin(), k.end(), [](const Json& e) { return e.is_number(); })) {
            ctx.Fail(
                kp, "expected a key [time, value] or [time, value, inTangent, outTangent], found " +
                        JsonTypeName(k) + (k.is_array() ? " of " + std::to_string(k.size()) : ""));
            return false;
        }
        float* parts[] = {&keys[i].time, &keys[i].value, &keys[i].inTangent, &keys[i].outTangent};
        for (std::size_t n = 0; n < k.size(); ++n) {
            if (!FieldCodec<float>::Read(k[n], *parts[n], ctx, kp + "/" + std::to_string(n)))
                return false;
        }
        if (k.size() != 4) {
            autoTangent[i] = true;
        }
        // Equal times pass, since two keys at one time make a jump.
        if (i > 0 && keys[i].time < keys[i - 1].time) {
            ctx.Fail(kp + "/0", "key times must not decrease");
            return false;
        }
    }
    // A separate pass, because a key's slope may need the key after it. [[0, 0], [1, 2], [3, 3]]
    // gets slopes 2, 1 and 0.5; a lone key is its own neighbour on both sides and gets 0.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!autoTangent[i]) continue;
        const Keyframe& a = keys[i > 0 ? i - 1 : i];
        const Keyframe& b = keys[i + 1 < keys.size() ? i + 1 : i];
        const float span = b.time - a.time;
        const float slope = span > 0.0f ? (b.value - a.value) / span : 0.0f;
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace bistro::platform
