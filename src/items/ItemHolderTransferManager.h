#pragma once
// A station's automatic transfer with the characters standing in its trigger: it takes
// items from their hands (fromHumanoid) or gives items into them (toHumanoid), at most one
// item per `interval` for the whole station, whichever character's stay notification comes
// first once the interval has passed. A refused item goes straight back to where it came
// from and costs no interval.
//
// Wired by the designer: a HumanoidItemHolderTrigger's onStay -> StayCallback.
#include <limits>
#include <utility>
#include <vector>

#include "items/HumanoidItemHolder.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::items {

class ItemHolderTransferManager : public platform::Component {
public:
    static constexpr const char* kClassName = "ItemHolderTransferManager";

    enum class ModeEnum {
        fromHumanoid = 0,  // the station takes from the character
        toHumanoid = 1,    // the station gives to the character
    };

    platform::Ref<TypedItemHolder> itemHolder;  // the station's holder
    ModeEnum mode = ModeEnum::fromHumanoid;
    float interval = 0.1f;  // seconds between two successful transfers [Limit: >= 0]
    // Game time of the last successful transfer; far in the past until the first.
    double lastTime = std::numeric_limits<float>::lowest();

    bool IsFromHumanoid() const { return mode == ModeEnum::fromHumanoid; }

    void StayCallback(HumanoidItemHolder* humanoidHolder);

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &ItemHolderTransferManager::itemHolder);
        b.Field("mode", &ItemHolderTransferManager::mode);
        b.Field("interval", &ItemHolderTransferManager::interval);
        b.Method("StayCallback", &ItemHolderTransferManager::StayCallback);
        b.Rule("itemHolder", "must name the station's holder",
               [](const ItemHolderTransferManager& m) { return static_cast<bool>(m.itemHolder); });
    }

private:
    // Starts the flight of `item` into `to`; a refusal puts it back into `from` at once.
    static bool Move(IItem* item, IItemHolder& from, IItemHolder& to);
};

}  // namespace bistro::items

namespace bistro::platform {
template <>
struct EnumNames<items::ItemHolderTransferManager::ModeEnum> {
    static constexpr bool kHasNames = true;
    using E = items::ItemHolderTransferManager::ModeEnum;
    static std::vector<std::pair<const char*, E>> Values() {
        return {{"fromHumanoid", E::fromHumanoid}, {"toHumanoid", E::toHumanoid}};
    }
};
}  // namespace bistro::platform
