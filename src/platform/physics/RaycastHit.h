#pragma once
// The result of a ray cast. The pointers are valid within the calling frame only;
// keep a Ref<Collider> to hold on to what was hit.
#include <glm/glm.hpp>

namespace bistro::platform {

class Collider;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the collider's attached body, or nullptr
    glm::vec3 point{0.0f};           // world
    glm::vec3 normal{0.0f};          // world, unit, facing the ray's origin
    float distance = 0.0f;           // from the origin, world units
};

}  // namespace bistro::platform
