#include "characters/player/PlayerItemHolder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::characters {

void PlayerItemHolder::SetIsActive(bool active) {
    isActive_ = active;
    platform::SceneObject& stack = ItemHolder().sceneObject();
    // A stack kept on the cook's own object (or above it) would switch the cook off.
    if (transform().IsChildOf(stack.transform())) {
        platform::Log::Warning(
            "PlayerItemHolder on {}: the item stack must be a child object to be hidden",
            sceneObject().name());
    } else {
        stack.SetActive(active);
    }
    InvokeIsActiveChanged();
}

bool PlayerItemHolder::CanAddItem(items::IItem* item) {
    return isActive_ && StaffItemHolder::CanAddItem(item);
}

}  // namespace bistro::characters
