#pragma once
// A shuttle between two points: it fills up at `from` (items appear in its holder at once),
// travels to `to`, unloads one item every `interval` seconds into the target holder
// (waiting as long as the target is full), travels back, waits the refill time and starts
// over. The refill time is read from its upgrade once, when the shuttle starts: raising the
// upgrade takes effect the next time the shuttle is started.
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "items/GenericItemHolder.h"
#include "items/ItemInfoBase.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace bistro::items {

class ItemTransporter : public platform::Component {
public:
    static constexpr const char* kClassName = "ItemTransporter";
    // Arrival: the squared distance to the point is below this (equal within 0.00001 units).
    static constexpr float kArrivalSquaredDistance = 1e-10f;

    platform::Ref<GenericItemHolder> itemHolder;  // the shuttle's own load
    ItemInfoBase* itemInfo = nullptr;             // the kind it carries
    platform::Ref<GenericItemHolder> targetItemHolder;
    platform::Ref<platform::SceneObject> from;  // loading point
    platform::Ref<platform::SceneObject> to;    // unloading point
    float linearSpeed = 1.0f;                   // units per second (m/s) [Limit: > 0]
    frame::UpgradeInfo_Float* refillDurationUpgrade = nullptr;  // seconds at `from`
    float interval = 0.5f;  // seconds per unloaded item [Limit: >= 0]

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &ItemTransporter::itemHolder);
        b.Field("itemInfo", &ItemTransporter::itemInfo);
        b.Field("targetItemHolder", &ItemTransporter::targetItemHolder);
        b.Field("from", &ItemTransporter::from);
        b.Field("to", &ItemTransporter::to);
        b.Field("linearSpeed", &ItemTransporter::linearSpeed);
        b.Field("refillDurationUpgrade", &ItemTransporter::refillDurationUpgrade);
        b.Field("interval", &ItemTransporter::interval);
        b.Rule("itemHolder", "must name the shuttle's holder",
               [](const ItemTransporter& t) { return static_cast<bool>(t.itemHolder); });
        b.Rule("targetItemHolder", "must name the holder it unloads into",
               [](const ItemTransporter& t) { return static_cast<bool>(t.targetItemHolder); });
        b.Rule("itemInfo", "must name the kind it carries",
               [](const ItemTransporter& t) { return t.itemInfo != nullptr; });
        b.Rule("from", "must name the loading point",
               [](const ItemTransporter& t) { return static_cast<bool>(t.from); });
        b.Rule("to", "must name the unloading point",
               [](const ItemTransporter& t) { return static_cast<bool>(t.to); });
        b.Rule("linearSpeed", "must be above 0",
               [](const ItemTransporter& t) { return t.linearSpeed > 0.0f; });
        // A target that refuses the kind would keep the shuttle at its unloading point for good.
        b.Rule("targetItemHolder", "must accept the kind the shuttle carries",
               [](const ItemTransporter& t) {
                   const auto* typed =
                       dynamic_cast<const TypedItemHolder*>(t.targetItemHolder.Get());
                   return !typed || !t.itemInfo || typed->IsAllowed(t.itemInfo);
               });
    }

private:
    platform::Sequence Run();
    platform::Sequence TravelTo(platform::Ref<platform::SceneObject> point);
    void Refill();
};

}  // namespace bistro::items
