/*
 * Maps a slot index to an entry by subtracting counts in turn, then converts that formation's
 * world position into the combination's local space.
 */
#include "items/Formation_Combination.h"

namespace bistro::items {

glm::vec3 Formation_Combination::GetLocalPosition(int index) {
    if (formationInfos.empty()) return glm::vec3(0.0f);
    int i = index;
    const FormationInfo* slot = nullptr;
    for (const FormationInfo& info : formationInfos) {
        if (i < info.count) {
            slot = &info;
            break;
        }
        i -= info.count;
    }
    if (!slot) {
        // Past the last entry: the overflow keeps filling the last formation.
        slot = &formationInfos.back();
        // Undoes the last subtraction: with counts 3 and 2, index 6 leaves 1 after the loop and
        // becomes index 3 in the last formation.
        i += slot->count;
    }
    Formation* f = slot->formation.Get();
    if (!f || f == this) return glm::vec3(0.0f);
    return transform().InverseTransformPoint(f->GetWorldPosition(i));
}

}  // namespace bistro::items
