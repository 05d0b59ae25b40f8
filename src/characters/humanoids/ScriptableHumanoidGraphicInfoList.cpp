/*
 * Draws models at random from a mutable bag, so even this const call changes what the next one can
 * return.
 */
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"

#include "platform/core/Application.h"

namespace bistro::characters {

std::optional<HumanoidGraphicInfo*> ScriptableHumanoidGraphicInfoList::GetRandom() const {
    if (value.empty()) return std::nullopt;
    if (currentList.empty()) currentList = value;
    const int count = static_cast<int>(currentList.size());
    const int index = platform::Application::Current().random().Range(0, count);
    const auto it = currentList.begin() + index;
    // The pointer is copied out first because erasing invalidates the iterator.
    HumanoidGraphicInfo* drawn = *it;
    currentList.erase(it);
    return drawn;
}

}  // namespace bistro::characters
