/*
 * Tints renderers one at a time: a renderer's shared materials are copied into a local list, the
 * entries are replaced there, and the whole list is assigned back in one call. SetColorAll repeats
 * this for the renderers whose handles still resolve.
 */
#include "presentation/helpers/RendererColorSetter.h"

#include "presentation/helpers/MaterialProvider.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {
Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
}  // namespace

void RendererColorSetter::SetColor(Renderer& renderer, const Color& color) {
    std::vector<MaterialAsset*> materials = renderer.sharedMaterials();
    if (materials.empty()) {
        renderer.material.color = WithAlpha(color, renderer.material.color.a);
        return;
    }
    MaterialProvider& provider = MaterialProvider::Instance();
    for (MaterialAsset*& m : materials) {
        // Null slots stay null, so the other materials keep their positions. Opaque red over a
        // material with alpha 0.4 asks the provider for red at 0.4.
        if (m) m = provider.GetMaterial(m, WithAlpha(color, m->color.a));
    }
    renderer.SetSharedMaterials(materials);
}

void RendererColorSetter::SetColorAll(const Color& color) {
    for (const auto& r : renderers) {
        if (Renderer* renderer = r.Get()) SetColor(*renderer, color);
    }
}

}  // namespace bistro::presentation
