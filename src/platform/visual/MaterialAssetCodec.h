#pragma once
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/visual/MaterialAsset.h"

namespace bistro::platform {

// A reference to a material kept across frames: the name of a data material in files, and
// empty once a run-time copy is destroyed.
template <>
struct FieldCodec<Ref<MaterialAsset>> {
    static bool Read(const Json& j, Ref<MaterialAsset>& out, LoadContext& ctx,
                     const std::string& p) {
        MaterialAsset* m = nullptr;
        if (!FieldCodec<MaterialAsset*>::Read(j, m, ctx, p)) return false;
        out = Ref<MaterialAsset>(m);
        return true;
    }
    static void Copy(const Ref<MaterialAsset>& s, Ref<MaterialAsset>& d, CloneContext&) { d = s; }
};

}  // namespace bistro::platform
