#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

// A curve reads from a list of keys, each [time, value] or [time, value, inTangent,
// outTangent], or from a preset name over [0, 1]: "linear" (0 to 1) or "easeInOut" (0 to 1).
// Keys given without tangents get smooth ones: the slope between their neighbours (one-sided
// at the ends), so [[0, 0], [1, 1]] is the straight line.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& j, AnimationCurve& out, LoadContext& ctx, const std::string& p);
    static void Copy(const AnimationCurve& s, AnimationCurve& d, CloneContext&) { d = s; }
};

}  // namespace bistro::platform
