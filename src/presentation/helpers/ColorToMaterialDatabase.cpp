/*
 * Matches colours by asset pointer, not by value: two assets with equal colours are different
 * keys. The result points into the pair list, so it must not outlive a change to that list.
 */
#include "presentation/helpers/ColorToMaterialDatabase.h"

namespace bistro::presentation {

const std::vector<platform::MaterialAsset*>* ColorToMaterialDatabase::GetMaterials(
    const frame::ScriptableColor* color) const {
    if (!color) return nullptr;
    for (const ColorMaterialPair& pair : colorMaterialPairs) {
        if (pair.color == color) return &pair.materials;
    }
    return nullptr;
}

}  // namespace bistro::presentation
