/*
 * Picks a pad's name and icon by searching its object and children for known components. Both
 * lookups try the custom value first, then test in a fixed order where the first match wins. Names
 * come from this component's own fields, but station and worker icons come from an upgrade pack
 * and may be missing.
 */
#include "shop/UnlockableMetadataProvider.h"

#include "characters/humanoids/Humanoid.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "items/ItemGenerator.h"
#include "kitchen/CookingTable.h"
#include "platform/core/SceneObject.h"
#include "progression/UpgradePack.h"

namespace bistro::shop {

namespace {

// The icon of the upgrade pack on the object of `c`, or empty when it has none.
std::string PackIcon(const platform::Component* c) {
    // Callers hand over the search result unchecked, so null is an ordinary input here.
    if (!c) return {};
    const auto* manager = c->sceneObject().GetComponent<progression::UpgradePackManager>();
    return manager && manager->pack ? manager->pack->icon : std::string{};
}

}  // namespace

std::string UnlockableMetadataProvider::GetName() const {
    if (!customName.empty()) return customName;
    const platform::SceneObject& o = sceneObject();
    // The order settles mixed pads: one with both a dining table and a humanoid takes the dining
    // table's name.
    if (o.GetComponentInChildren<customers::DiningTable>(true)) return diningTableName;
    if (o.GetComponentInChildren<customers::DishTable>(true)) return dishTableName;
    if (o.GetComponentInChildren<kitchen::CookingTable>(true)) return cookingTableName;
    if (o.GetComponentInChildren<characters::Humanoid>(true)) return humanoidName;
    return fallbackName;
}

std::string UnlockableMetadataProvider::GetIcon() const {
    if (!customIcon.empty()) return customIcon;
    const platform::SceneObject& o = sceneObject();
    if (o.GetComponentInChildren<customers::DiningTable>(true)) return diningTableIcon;
    if (o.GetComponentInChildren<customers::DishTable>(true)) return dishTableIcon;
    // An empty pack icon does not end the search: the humanoid's pack, then the item generator,
    // still get their turn.
    if (std::string icon = PackIcon(o.GetComponentInChildren<kitchen::CookingTable>(true));
        !icon.empty())
        return icon;
    if (std::string icon = PackIcon(o.GetComponentInChildren<characters::Humanoid>(true));
        !icon.empty())
        return icon;
    if (const auto* generator = o.GetComponentInChildren<items::ItemGenerator>(true);
        generator && generator->itemInfo)
        return generator->itemInfo->Icon();
    return fallbackIcon;
}

}  // namespace bistro::shop
