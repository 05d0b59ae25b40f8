/*
 * Keeps a list of the characters near the door and sets all parts open or closed to match.
 * Entering and exiting change the list and then refresh the parts, while Update only prunes it.
 */
#include "customers/DoorManager.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace bistro::customers {

void DoorManager::SetIsOpen(bool open) {
    isOpen_ = open;
    for (const auto& ref : parts) {
        if (DoorPart* part = ref.Get()) part->SetIsOpen(open);
    }
}

void DoorManager::HumanoidEntered(characters::Humanoid* humanoid) {
    // A character is listed once even if it enters twice, so a single exit removes it.
    if (humanoid && std::find(nearby_.begin(), nearby_.end(), humanoid) == nearby_.end()) {
        nearby_.emplace_back(humanoid);
    }
    Refresh();
}

void DoorManager::HumanoidExited(characters::Humanoid* humanoid) {
    auto it = std::find(nearby_.begin(), nearby_.end(), humanoid);
    if (humanoid && it != nearby_.end()) nearby_.erase(it);
    Refresh();
}

void DoorManager::OnFirstActivated() {
    // Gives the parts their first target, since a part does not move until it has one.
    Refresh();
}

void DoorManager::Update() {
    std::erase_if(nearby_, [](const platform::Ref<characters::Humanoid>& ref) {
        const characters::Humanoid* h = ref.Get();
        return !h || !h->sceneObject().activeInHierarchy();
    });
}

}  // namespace bistro::customers
