/*
 * Adds the navigation component types to the global class registry, one call per type, so a new
 * component needs its own line here.
 */
#include "platform/nav/NavClasses.h"

#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"

namespace bistro::platform {

void RegisterNavClasses() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.AddComponent<NavMeshSurface>();
    registry.AddComponent<NavMeshSourceTag>();
    registry.AddComponent<NavMeshAgent>();
}

}  // namespace bistro::platform
