/*
 * Projects a world point to the viewport once per frame and caches the result for the getters.
 */
#include "characters/cameras/OnScreenFollower.h"

#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void OnScreenFollower::Update() {
    const SceneObject* t = target.Get();
    Camera* cam = camera ? camera.Get() : Camera::main(app());
    // With no target or no camera, the previous anchor and flag stay in place.
    if (!t || !cam) return;
    const glm::vec3 v = cam->WorldToViewportPoint(t->transform().position() + worldOffset);
    anchor_ = glm::vec2(v);
    inFront_ = v.z > 0.0f;
}

}  // namespace bistro::characters
