#pragma once
// Which materials go with which colour asset (a team colour, a skin): a data asset.
#include <vector>

#include "frame/events/ScriptableColor.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "platform/visual/MaterialAsset.h"

namespace bistro::presentation {

struct ColorMaterialPair {
    frame::ScriptableColor* color = nullptr;
    std::vector<platform::MaterialAsset*> materials;

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &ColorMaterialPair::color);
        b.Field("materials", &ColorMaterialPair::materials);
    }
};

class ColorToMaterialDatabase : public platform::Asset {
public:
    static constexpr const char* kClassName = "ColorToMaterialDatabase";

    std::vector<ColorMaterialPair> colorMaterialPairs;

    // The materials of the first pair naming `color`; nullptr when no pair does.
    const std::vector<platform::MaterialAsset*>* GetMaterials(
        const frame::ScriptableColor* color) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("colorMaterialPairs", &ColorToMaterialDatabase::colorMaterialPairs);
    }
};

}  // namespace bistro::presentation
