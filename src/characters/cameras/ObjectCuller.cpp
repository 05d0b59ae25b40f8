/*
 * Toggles another object by comparing squared distances, which spares a square root every frame.
 */
#include "characters/cameras/ObjectCuller.h"

#include "platform/core/SceneObject.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

using namespace bistro::platform;

void ObjectCuller::OnValidate() {
    thresholdSquared_ = threshold * threshold;
}

void ObjectCuller::OnFirstActivated() {
    // The squared threshold starts at 0, so it must be computed before the first Update; later
    // changes to threshold count only after another OnValidate.
    OnValidate();
    if (Camera* c = Camera::main(app())) camera_ = &c->sceneObject();
}

void ObjectCuller::Update() {
    SceneObject* target = targetObject.Get();
    const SceneObject* cam = camera_.Get();
    if (!target || !cam) return;
    const glm::vec3 d = target->transform().position() - cam->transform().position();
    target->SetActive(glm::dot(d, d) <= thresholdSquared_);
}

}  // namespace bistro::characters
