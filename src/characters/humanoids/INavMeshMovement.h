#pragma once
// What the navigation sequences need of a character that walks on the navigation mesh,
// whichever navigation kind of movement it has.
#include <glm/glm.hpp>

namespace bistro::platform {
class Component;
class SceneObject;
class Transform;
}  // namespace bistro::platform

namespace bistro::characters {

class INavMeshMovement {
public:
    virtual ~INavMeshMovement() = default;
    virtual void GradualLookAt(glm::vec3 point) = 0;
    virtual void SetDestination(glm::vec3 point) = 0;
    virtual bool IsMoving() = 0;
    // The movement component itself, so that callers can hold it by handle.
    virtual platform::Component& MovementComponent() = 0;
    platform::SceneObject& MovementObject();
    platform::Transform& MovementTransform();
};

}  // namespace bistro::characters
