/*
 * Works out how faded and how responsive an object is: Of climbs to the root by recursion, then
 * Stack folds in each level's groups on the way back down.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::platform {

CanvasGroup::Effect CanvasGroup::Stack(const Effect& parent, const SceneObject& object) {
    Effect e = parent;
    for (const auto& c : object.components()) {
        const auto* g = ComponentCast<const CanvasGroup>(c.get());
        if (!g || !g->enabled()) continue;
        // Starting afresh also drops groups met earlier on this same object, so component order
        // matters here.
        if (g->ignoreParentGroups) e = Effect{};
        e.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::Of(const SceneObject& object) {
    const Transform* parent = object.transform().parent();
    const Effect above = parent ? Of(parent->sceneObject()) : Effect{};
    return Stack(above, object);
}

}  // namespace bistro::platform
