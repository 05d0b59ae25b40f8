/*
 * Teaches the reflection registry's field readers and cloning about glm types. Each codec checks
 * the JSON's shape, then passes every component to the scalar codec, which checks its range and
 * extends the error pointer with the component's index. Class registration picks a codec by field
 * type, so a file that registers such fields must include this header first.
 */
#pragma once
// Vectors read from [x, y(, z(, w))]; rotations from Euler degrees [x, y, z]
// (applied z, x, y) or a quaternion {"x", "y", "z", "w"}.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Reflection.h"

namespace bistro::platform {

template <int N>
struct VecCodec {
    using V = glm::vec<N, float, glm::defaultp>;
    // A list of the wrong length is refused as a whole at p, while a bad component is reported at
    // its own place, such as p/1.
    static bool Read(const Json& j, V& out, LoadContext& ctx, const std::string& p) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) {
            ctx.Fail(p, "expected a list of " + std::to_string(N) + " numbers, found " +
                            JsonTypeName(j));
            return false;
        }
        for (int i = 0; i < N; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) {
                ctx.Fail(
                    p + "/" + std::to_string(i),
                    "expected a number, found " + JsonTypeName(j[static_cast<std::size_t>(i)]));
                return false;
            }
            // Being a number is not enough: 1e39 passes the test above but fails here because it
            // does not fit a float.
            if (!FieldCodec<float>::Read(j[static_cast<std::size_t>(i)], out[i], ctx,
                                         p + "/" + std::to_string(i)))
                return false;
        }
        return true;
    }
    static void Copy(const V& s, V& d, CloneContext&) { d = s; }
};

// Inheriting supplies Read and Copy, so the sizes differ only in N.
template <>
struct FieldCodec<glm::vec2> : VecCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VecCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VecCodec<4> {};

template <>
struct FieldCodec<glm::ivec3> {
    static bool Read(const Json& j, glm::ivec3& out, LoadContext& ctx, const std::string& p) {
        // One fractional entry refuses the whole list, and the error points at the list: [1, 2.0,
        // 3] fails because 2.0 is stored as a float.
        if (!j.is_array() || j.size() != 3 ||
            !std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number_integer(); })) {
            ctx.Fail(p, "expected a list of 3 whole numbers, found " + JsonTypeName(j));
            return false;
        }
        // Filled apart from out, so a component beyond int's range, such as 3000000000, leaves the
        // field as it was.
        glm::ivec3 v(0);
        for (int i = 0; i < 3; ++i) {
            if (!FieldCodec<int>::Read(j[static_cast<std::size_t>(i)], v[i], ctx,
                                       p + "/" + std::to_string(i)))
                return false;
        }
        out = v;
        return true;
    }
    static void Copy(const glm::ivec3& s, glm::ivec3& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<glm::quat> {
    static bool Read(const Json& j, glm::quat& out, LoadContext& ctx, const std::string& p);
    static void Copy(const glm::quat& s, glm::quat& d, CloneContext&) { d = s; }
};

}  // namespace bistro::platform
