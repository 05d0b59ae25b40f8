#pragma once
// Recolours renderers through the material provider: each shared material is swapped for its
// tinted copy, keeping that material's own alpha, so renderers of one colour share materials.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Renderer.h"

namespace bistro::presentation {

class RendererColorSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "RendererColorSetter";

    std::vector<platform::Ref<platform::Renderer>> renderers;

    // A renderer drawn by its own material alone (no shared material) takes the colour there,
    // with that material's alpha kept as well.
    static void SetColor(platform::Renderer& renderer, const platform::Color& color);
    void SetColorAll(const platform::Color& color);

    template <class B>
    static void Describe(B& b) {
        b.Field("renderers", &RendererColorSetter::renderers);
    }
};

}  // namespace bistro::presentation
