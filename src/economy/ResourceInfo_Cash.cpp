/*
 * Chooses a kind's icon and pile model by world index, both through one clamping lookup.
 */
#include "economy/ResourceInfo_Cash.h"

#include <algorithm>

#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"

namespace bistro::economy {

namespace {
template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
    // Must come before the clamp: for an empty list the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (list.empty()) return nullptr;
    // With three entries, index 5 gives entry 2 and index -1 gives entry 0.
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

int ResourceInfo_Cash::CurrentWorldIndex() {
    if (auto* m = frame::WorldIndexManager::Instance()) return m->CurrentWorldIndex();
    return platform::Application::Current().prefs().GetInt(
        frame::WorldIndexManager::kCurrentWorldIndexKey, 0);
}

PickupGraphics* ResourceInfo_Cash::Graphics() const {
    const auto* g = Clamped(graphics, CurrentWorldIndex());
    return g ? g->Get() : nullptr;
}

std::string ResourceInfo_Cash::GetWorldSpecificIcon(int worldIndex) const {
    const auto* icon = Clamped(icons, worldIndex);
    return icon ? *icon : std::string();
}

}  // namespace bistro::economy
