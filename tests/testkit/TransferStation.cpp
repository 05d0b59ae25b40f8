/*
 * Sets up item transfer on a holder's own object: a trigger component reports stays, and a manager
 * bound to the holder receives them through a reflected call. TransferManager adds no collider, so
 * the volume comes from elsewhere, for instance TriggerBox.
 */
#include "testkit/TransferStation.h"

#include "items/HumanoidItemHolderTrigger.h"
#include "items/TypedItemHolder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "testkit/Wiring.h"

namespace bistro::testkit {

void TriggerBox(platform::SceneObject& o, glm::vec3 size) {
    auto* box = o.AddComponent<platform::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
}

items::ItemHolderTransferManager* TransferManager(items::TypedItemHolder* holder,
                                                  items::ItemHolderTransferManager::ModeEnum mode) {
    platform::SceneObject& o = holder->sceneObject();
    auto* trigger = o.AddComponent<items::HumanoidItemHolderTrigger>();
    auto* manager = o.AddComponentWith<items::ItemHolderTransferManager>(
        [&](items::ItemHolderTransferManager& m) {
            m.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
            m.mode = mode;
        });
    // If wiring fails, both components stay on the object, but the stay list gets no call and the
    // caller gets null.
    return Wire(trigger->onStay, manager, "ItemHolderTransferManager", "StayCallback") ? manager
                                                                                       : nullptr;
}

}  // namespace bistro::testkit
