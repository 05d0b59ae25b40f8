#pragma once
// Holds a renderer's material at an alpha (a fade driven by an animation of `alpha`). It writes
// after every frame's updates, so it wins over anything that recoloured the material meanwhile.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Renderer.h"

namespace bistro::presentation {

class MaterialAlphaSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "MaterialAlphaSetter";

    float alpha = 1.0f;  // fraction [Limit: 0..1]
    platform::Ref<platform::Renderer> renderer;

    // The renderer's own material: its own copy of a shared material (so the fade is this
    // renderer's alone), else the material it owns anyway. Only a change is written.
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("alpha", &MaterialAlphaSetter::alpha);
        b.Field("renderer", &MaterialAlphaSetter::renderer);
    }
};

}  // namespace bistro::presentation
