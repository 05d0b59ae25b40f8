#include "characters/cameras/UpFacer.h"

#include <glm/gtx/quaternion.hpp>

#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void UpFacer::LateUpdate() {
    const SceneObject* s = space.Get();
    const glm::vec3 wanted = s ? s->transform().up() : glm::vec3(0.0f, 1.0f, 0.0f);
    Transform& t = transform();
    const glm::vec3 current = t.up();
    if (glm::dot(current, wanted) < -0.9999f) {
        // Upside down: any half turn about a horizontal axis will do; the right axis keeps
        // the heading's line.
        t.SetRotation(Math::AngleAxis(180.0f, t.right()) * t.rotation());
        return;
    }
    t.SetRotation(glm::rotation(current, wanted) * t.rotation());
}

}  // namespace bistro::characters
