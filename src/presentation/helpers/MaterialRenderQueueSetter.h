#pragma once
// Puts the material of the renderer on its object in a render queue when first activated
// (transparent surfaces that must draw over others).
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/MaterialAsset.h"

namespace bistro::presentation {

class MaterialRenderQueueSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "MaterialRenderQueueSetter";

    // On: the shared material, for every renderer that draws it. Off: this renderer's own
    // material (its own copy of the shared one, or the material it owns anyway).
    bool useShared = false;
    // draw order, lower first [Limit: none]
    int renderQueue = platform::MaterialAsset::kTransparentQueue;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("useShared", &MaterialRenderQueueSetter::useShared);
        b.Field("renderQueue", &MaterialRenderQueueSetter::renderQueue);
    }
};

}  // namespace bistro::presentation
