/*
 * Enters the formations, item kinds, items, holders and flight tuning data in the global class
 * registry, after the upgrade classes that holders refer to. Data assets go in through AddAsset
 * and behaviour that sits on a scene object through AddComponent, so the two calls are not
 * interchangeable.
 */
#include "items/ItemsClasses.h"

#include "frame/upgrades/FrameUpgradeClasses.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "items/Formation_Combination.h"
#include "items/Formation_Grid.h"
#include "items/Formation_Transform.h"
#include "items/GenericItemHolder.h"
#include "items/HumanoidItemHolder.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "items/Item.h"
#include "items/ItemHelperData.h"
#include "items/ItemHelperDataOverrider.h"
#include "items/ItemInfo.h"
#include "items/TypedItemHolder.h"
#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"

namespace bistro::items {

void RegisterItemsClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    // Holders name upgrade assets.
    frame::RegisterFrameUpgradeClasses();

    r.AddComponent<Formation_Grid>();
    r.AddComponent<Formation_Transform>();
    r.AddComponent<Formation_Combination>();

    // The kind is the asset; its template field names the item component that instances are copied
    // from, which is registered separately as a component below.
    r.AddAsset<ItemInfo>();
    r.AddAsset<DishInfo>();
    r.AddComponent<Item>();
    r.AddComponent<Dish>();

    r.AddComponent<GenericItemHolder>();
    r.AddComponent<TypedItemHolder>();
    r.AddComponent<HumanoidItemHolder>();
    r.AddComponent<HumanoidItemHolderTrigger>();

    r.AddAsset<ItemHelperData>();
    r.AddAsset<ItemHelperDataOverrider>();
}

}  // namespace bistro::items
