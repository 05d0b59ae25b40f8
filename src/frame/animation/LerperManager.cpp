/*
 * Passes each trigger on to the listed animators in list order, skipping empty references.
 */
#include "frame/animation/LerperManager.h"

namespace bistro::VelmoAssets::Lerper {

void LerperManager::AnimateToFirstValue() {
    for (const auto& r : lerpers) {
        if (Lerper* l = r.Get()) l->AnimateToFirstValue();
    }
}

void LerperManager::AnimateToSecondValue() {
    for (const auto& r : lerpers) {
        if (Lerper* l = r.Get()) l->AnimateToSecondValue();
    }
}

void LerperManager::OnCreated() {
    if (!autoPopulateLerpers) return;
    // Gathering replaces the entries set in the data rather than adding to them.
    lerpers.clear();
    for (Lerper* l : sceneObject().GetComponents<Lerper>()) lerpers.emplace_back(l);
}

}  // namespace bistro::VelmoAssets::Lerper
