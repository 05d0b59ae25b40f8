/*
 * Runs once at creation: gathers transforms according to the hierarchy filter, then clears
 * castShadows on those of their renderers that the type flags select. Children or renderers added
 * afterwards are not touched here.
 */
#include "characters/cameras/RealtimeShadowDisabler.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/visual/Renderer.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {

// Depth-first, parent before children. The starting transform is always included, so firstChildren
// covers the object itself as well as its direct children.
void Collect(Transform& t, bool descend, std::vector<Transform*>& out) {
    out.push_back(&t);
    for (Transform* c : t.children()) {
        if (descend) {
            Collect(*c, true, out);
        } else {
            out.push_back(c);
        }
    }
}

}  // namespace

void RealtimeShadowDisabler::OnCreated() {
    std::vector<Transform*> transforms;
    switch (hierarchyFilter) {
        case HierarchyFilterEnum::self:
            transforms.push_back(&transform());
            break;
        case HierarchyFilterEnum::firstChildren:
            Collect(transform(), false, transforms);
            break;
        case HierarchyFilterEnum::allChildren:
            Collect(transform(), true, transforms);
            break;
    }
    const bool all = (typeFilter & renderer) != 0;
    const bool meshes = (typeFilter & meshRenderer) != 0;
    const bool skinned = (typeFilter & skinnedMeshRenderer) != 0;
    for (Transform* t : transforms) {
        for (Renderer* r : t->sceneObject().GetComponents<Renderer>()) {
            // The flags combine: 6 takes mesh and skinned mesh renderers but leaves other kinds
            // alone, and 0 chooses none.
            const bool chosen = all || (meshes && dynamic_cast<MeshRenderer*>(r)) ||
                                (skinned && dynamic_cast<SkinnedMeshRenderer*>(r));
            if (chosen) r->castShadows = false;
        }
    }
}

}  // namespace bistro::characters
