#pragma once
#include "platform/core/Color.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

// A colour reads from [r, g, b], [r, g, b, a] or "#RRGGBB[AA]".
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, LoadContext& ctx, const std::string& p);
    static void Copy(const Color& s, Color& d, CloneContext&) { d = s; }
};

}  // namespace bistro::platform
