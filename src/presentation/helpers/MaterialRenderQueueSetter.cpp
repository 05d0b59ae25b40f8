/*
 * Writes the queue once, at first activation, to the shared material or to this renderer's own;
 * later changes to the fields have no effect by themselves.
 */
#include "presentation/helpers/MaterialRenderQueueSetter.h"

#include "platform/visual/Renderer.h"

namespace bistro::presentation {

void MaterialRenderQueueSetter::OnFirstActivated() {
    platform::Renderer* r = GetComponent<platform::Renderer>();
    if (!r) return;
    // Without a shared material, useShared makes no difference.
    if (!r->sharedMaterial()) {
        r->material.renderQueue = renderQueue;
    } else if (useShared) {
        r->sharedMaterial()->renderQueue = renderQueue;
    } else {
        r->OwnSharedMaterial()->renderQueue = renderQueue;
    }
}

}  // namespace bistro::presentation
