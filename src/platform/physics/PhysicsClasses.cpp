/*
 * Adds the concrete colliders and the rigid body to the global class registry. Collider itself is
 * abstract and is not added; CapsuleCollider::Describe, for one, calls Collider::Describe for the
 * shared fields.
 */
#include "platform/physics/PhysicsClasses.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace bistro::platform {

void RegisterPhysicsClasses() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.AddComponent<BoxCollider>();
    registry.AddComponent<SphereCollider>();
    registry.AddComponent<CapsuleCollider>();
    registry.AddComponent<RigidBody>();
}

}  // namespace bistro::platform
