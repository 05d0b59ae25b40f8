/*
 * Applies the alpha late in the frame. The comparison comes before OwnSharedMaterial, so a
 * renderer already at the right alpha goes on sharing its material.
 */
#include "presentation/helpers/MaterialAlphaSetter.h"

namespace bistro::presentation {

void MaterialAlphaSetter::LateUpdate() {
    platform::Renderer* r = renderer.Get();
    if (!r) return;
    if (r->sharedMaterial()) {
        if (r->sharedMaterial()->color.a == alpha) return;
        r->OwnSharedMaterial()->color.a = alpha;
    } else if (r->material.color.a != alpha) {
        r->material.color.a = alpha;
    }
}

}  // namespace bistro::presentation
