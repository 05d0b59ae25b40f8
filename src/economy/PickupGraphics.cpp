/*
 * Takes an inactive instance from the pool, sets its animation flag and only then activates it, so
 * code that runs on activation already sees the right flag; both overloads return null when the
 * pool gives no PickupGraphics.
 */
#include "economy/PickupGraphics.h"

#include "platform/core/SceneObject.h"

namespace bistro::economy {

PickupGraphics* PickupGraphics::Create(bool animate) {
    auto* g = dynamic_cast<PickupGraphics*>(Get(false));
    if (!g) return nullptr;
    g->animationEnabled = animate;
    g->sceneObject().SetActive(true);
    return g;
}

PickupGraphics* PickupGraphics::Create(bool animate, platform::Transform* parent,
                                       glm::vec3 localPosition, glm::quat localRotation) {
    auto* g = dynamic_cast<PickupGraphics*>(Get(parent, localPosition, localRotation, false));
    if (!g) return nullptr;
    g->animationEnabled = animate;
    g->sceneObject().SetActive(true);
    return g;
}

}  // namespace bistro::economy
