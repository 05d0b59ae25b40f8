/*
 * Measures the sprite's bounds one frame after each enabling and rescales the object by the ratio
 * of wanted to measured size.
 */
#include "presentation/helpers/SpriteRendererScaleSetter.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace bistro::presentation {

using namespace bistro::platform;

void SpriteRendererScaleSetter::SetScale() {
    const SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    const glm::vec3 size = sprite->bounds().size;
    const float largest = std::max({size.x, size.y, size.z});
    if (largest <= 0.0f) return;
    // The ratio multiplies the present scale, so proportions survive: with targetScale 1, a
    // largest side of 4 gives a factor of 0.25.
    transform().SetLocalScale(transform().localScale() * (targetScale / largest));
}

void SpriteRendererScaleSetter::OnEnabled() {
    StartSequence("ScaleNextFrame", ScaleNextFrame());
}

Sequence SpriteRendererScaleSetter::ScaleNextFrame() {
    co_await NextFrame();
    SetScale();
}

}  // namespace bistro::presentation
