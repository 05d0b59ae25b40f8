#pragma once
// Sizes its object so that a sprite of any shape fits a square of `targetScale` world units:
// the object is scaled uniformly until the sprite's largest bounds dimension is `targetScale`.
// It waits one frame after activation, so that a sprite set in that first frame (by the
// object's own setup) is the one measured.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"
#include "platform/visual/SpriteRenderer.h"

namespace bistro::presentation {

class SpriteRendererScaleSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "SpriteRendererScaleSetter";

    float targetScale = 1.0f;  // m, the sprite's largest side once scaled [Limit: > 0]
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    // Scales now; a sprite with no extent leaves the scale alone.
    void SetScale();

    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("targetScale", &SpriteRendererScaleSetter::targetScale);
        b.Field("spriteRenderer", &SpriteRendererScaleSetter::spriteRenderer);
    }

private:
    platform::Sequence ScaleNextFrame();
};

}  // namespace bistro::presentation
