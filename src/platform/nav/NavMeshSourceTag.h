#pragma once
// Marks what a navigation surface builds its mesh from. The rule, in full:
//
// - A collider counts when it is enabled on an active object, is not a trigger, lies in
//   the surface's scene, and its object or one of its parents carries an enabled
//   NavMeshSourceTag. The nearest such tag up the hierarchy decides what it is, so one
//   tag on a prefab's root covers all of its colliders.
// - walkable = true: ground. The faces of its shape that look up within the surface's
//   agentSlope become floor (spheres and capsules count as the boxes around them).
// - walkable = false (the default): an obstacle. It carves its outline seen from above
//   (a box's outline; an octagon around a sphere or each end of a capsule) out of every
//   floor whose surface lies below the obstacle's top and less than agentHeight below its
//   bottom, so an agent can neither stand in it nor walk under it bumping its head. The
//   carve grows by agentRadius like every edge of the floor.
// - Everything else is ignored: untagged colliders, triggers, and characters' own bodies.
//
// Changes take effect at the surface's next build (NavMeshSurface::RequestBuild).
#include "platform/core/Component.h"

namespace bistro::platform {

class NavMeshSourceTag : public Component {
public:
    static constexpr const char* kClassName = "NavMeshSourceTag";

    bool walkable = false;

    template <class B>
    static void Describe(B& b) {
        b.Field("walkable", &NavMeshSourceTag::walkable);
    }
};

}  // namespace bistro::platform
