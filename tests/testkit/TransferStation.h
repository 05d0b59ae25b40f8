#pragma once
// Stations that hand items to the characters standing in their trigger volume, or take
// them, wired the way scene data wires them.
#include <glm/glm.hpp>

#include "items/ItemHolderTransferManager.h"

namespace bistro::platform {
class SceneObject;
}
namespace bistro::items {
class TypedItemHolder;
}

namespace bistro::testkit {

// A trigger box of `size` on `o`.
void TriggerBox(platform::SceneObject& o, glm::vec3 size);

// On the holder's object: a HumanoidItemHolderTrigger whose stay list calls the
// StayCallback of a transfer manager working that holder in `mode`. Null when the registry
// does not describe StayCallback.
items::ItemHolderTransferManager* TransferManager(items::TypedItemHolder* holder,
                                                  items::ItemHolderTransferManager::ModeEnum mode);

}  // namespace bistro::testkit
