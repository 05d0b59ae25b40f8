#include "platform/core/MathCodecs.h"

#include "platform/core/Transform.h"

namespace bistro::platform {

bool FieldCodec<glm::quat>::Read(const Json& j, glm::quat& out, LoadContext& ctx,
                                 const std::string& p) {
    if (j.is_object()) {
        for (const char* k : {"x", "y", "z", "w"}) {
            if (!j.contains(k) || !j[k].is_number()) {
                ctx.Fail(p, std::string("a quaternion needs numbers x, y, z and w; \"") + k +
                                "\" is missing");
                return false;
            }
        }
        out = glm::normalize(glm::quat(j["w"].get<float>(), j["x"].get<float>(),
                                       j["y"].get<float>(), j["z"].get<float>()));
        return true;
    }
    glm::vec3 e;
    if (!VecCodec<3>::Read(j, e, ctx, p)) return false;
    out = Math::Euler(e);
    return true;
}

}  // namespace bistro::platform
