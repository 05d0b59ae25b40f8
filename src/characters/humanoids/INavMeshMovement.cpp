/*
 * Both accessors go through the virtual MovementComponent, so an implementing class supplies that
 * one function and callers get its object and transform.
 */
#include "characters/humanoids/INavMeshMovement.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

platform::SceneObject& INavMeshMovement::MovementObject() {
    return MovementComponent().sceneObject();
}

platform::Transform& INavMeshMovement::MovementTransform() {
    return MovementComponent().transform();
}

}  // namespace bistro::characters
