#pragma once
// Gives renderers the materials a database pairs with a colour asset.
#include <vector>

#include "frame/events/ScriptableColor.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Renderer.h"
#include "presentation/helpers/ColorToMaterialDatabase.h"

namespace bistro::presentation {

class RendererMaterialSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "RendererMaterialSetter";

    std::vector<platform::Ref<platform::Renderer>> renderers;
    ColorToMaterialDatabase* colorToMaterialDatabase = nullptr;

    // Every renderer's shared materials become the database's materials for `color`. A colour
    // the database does not know leaves the renderers as they are, with a warning.
    void SetMaterials(frame::ScriptableColor* color);

    template <class B>
    static void Describe(B& b) {
        b.Field("renderers", &RendererMaterialSetter::renderers);
        b.Field("colorToMaterialDatabase", &RendererMaterialSetter::colorToMaterialDatabase);
        b.Method("SetMaterials", &RendererMaterialSetter::SetMaterials);
    }
};

}  // namespace bistro::presentation
