#pragma once
// Moving items between holders: accepted at once, then an animated flight into the slot
// (a timed sequence on the application-wide runner, one step per frame).
//
// A flight follows its slot every frame (the slot moves when the holder's contents shift)
// and starts from where the item sat in its previous parent, so it leaves a walking
// character's hands correctly. It ends without effect when the item is destroyed, no longer
// held by the target, or given a newer flight or placement; the newer one takes over.
#include <cstdint>
#include <glm/glm.hpp>

#include "items/IItem.h"
#include "items/IItemHolder.h"
#include "items/ItemHelperDataProvider.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/sequence/Sequence.h"

namespace bistro::items {

class ItemHelper {
public:
    // `to` accepts the item, then it flies into its slot after `delay` seconds (game time).
    // False, with nothing started, when `to` refuses it.
    static bool AddItem(IItem* item, IItemHolder* to, float delay = 0.0f);
    // `to` accepts the item and it is put in its slot at once (pose, scale, landing).
    static bool AddItemImmediate(IItem* item, IItemHolder* to);
    // A flight under way ends at once, the item in its slot of the holder it flies to. False
    // when the item is not flying into a holder that still has it.
    static bool Land(IItem* item);
    // The last usable item of `from` flies into `to`. False when `from` has no usable item
    // or `to` has no room. When `to` refuses the released item anyway (a kind filter), it is
    // put straight back into `from` and the answer is false: an item is never dropped.
    static bool TransferItem(IItemHolder* from, IItemHolder* to, float delay = 0.0f);
    // Seconds a flight into `to` takes.
    static float GetMoveDuration(IItemHolder* to);

    // The default tuning: the asset "ItemHelperData", loaded on first use; without one,
    // built-in values (a straight 0.3 s flight) and one warning.
    static ItemHelperDataProvider& DefaultData();
    // The tuning of flights into `to`.
    static ItemHelperDataProvider& DataFor(IItemHolder* to);

    // Sets the local scale so that the world scale becomes `worldScale` under the current
    // parents.
    static void SetWorldScale(platform::Transform& t, glm::vec3 worldScale);

private:
    // Puts a held item in its slot of `to` and lands it there.
    static void Place(IItem* item, IItemHolder* to);
    static platform::Sequence Fly(platform::Ref<IItem> item, platform::Ref<IItemHolder> to,
                                  float delay, std::uint32_t flightNumber);
};

}  // namespace bistro::items
