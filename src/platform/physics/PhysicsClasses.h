#pragma once
// Describes the physics components to the reflection registry, so that scenes and
// prefabs can carry colliders and rigid bodies. Safe to call more than once.
namespace bistro::platform {

void RegisterPhysicsClasses();

}  // namespace bistro::platform
