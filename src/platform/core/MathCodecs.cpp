/*
 * Reads a rotation from either JSON form: an object gives the four quaternion parts directly, and
 * anything else goes to the three-number vector codec as Euler degrees.
 */
#include "platform/core/MathCodecs.h"

#include "platform/core/Transform.h"

namespace bistro::platform {

bool FieldCodec<glm::quat>::Read(const Json& j, glm::quat& out, LoadContext& ctx,
                                 const std::string& p) {
    if (j.is_object()) {
        // All four keys are checked first because operator[] on a const object requires the key to
        // exist.
        for (const char* k : {"x", "y", "z", "w"}) {
            if (!j.contains(k) || !j[k].is_number()) {
                ctx.Fail(p, std::string("a quaternion needs numbers x, y, z and w; \"") + k +
                                "\" is missing");
                return false;
            }
        }
        // glm's constructor takes w first, so this is the identity.
        glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
        float* parts[] = {&q.x, &q.y, &q.z, &q.w};
        const char* names[] = {"x", "y", "z", "w"};
        for (int i = 0; i < 4; ++i) {
            if (!FieldCodec<float>::Read(j[names[i]], *parts[i], ctx, p + "/" + names[i]))
                return false;
        }
        // Parts need not have unit length: 0, 0, 0, 2 gives w = 1.
        out = glm::normalize(q);
        return true;
    }
    glm::vec3 e;
    if (!VecCodec<3>::Read(j, e, ctx, p)) return false;
    out = Math::Euler(e);
    return true;
}

}  // namespace bistro::platform
