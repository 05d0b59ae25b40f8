/*
 * Looks up one material list by colour asset and assigns that same list to each renderer whose
 * handle still resolves.
 */
#include "presentation/helpers/RendererMaterialSetter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

void RendererMaterialSetter::SetMaterials(frame::ScriptableColor* color) {
    // A missing database and a colour without an entry both end as null, so they share one warning
    // and return before a renderer is touched.
    const auto* materials =
        colorToMaterialDatabase ? colorToMaterialDatabase->GetMaterials(color) : nullptr;
    if (!materials) {
        platform::Log::Warning("{}: no materials for colour \"{}\"", sceneObject().name(),
                               color ? color->name() : std::string("none"));
        return;
    }
    for (const auto& r : renderers) {
        if (platform::Renderer* renderer = r.Get()) renderer->SetSharedMaterials(*materials);
    }
}

}  // namespace bistro::presentation
