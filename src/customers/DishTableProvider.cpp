/*
 * Looks up serving tables by dish, comparing the DishInfo pointer itself, in a list that is either
 * given beforehand or collected from the scene once at creation.
 */
#include "customers/DishTableProvider.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

void DishTableProvider::OnCreated() {
    if (!tables.empty()) return;
    for (DishTable* table : app().FindObjectsOfType<DishTable>(/*includeInactive=*/true)) {
        tables.emplace_back(table);
    }
}

bool DishTableProvider::TryGetTableForDish(const items::DishInfo* dish, DishTable*& table) const {
    // Cleared first, so a failed search never leaves the caller an old table.
    table = nullptr;
    for (const platform::Ref<DishTable>& r : tables) {
        DishTable* t = r.Get();
        if (!t || t->dish != dish || !t->sceneObject().activeInHierarchy()) continue;
        table = t;
        return true;
    }
    return false;
}

}  // namespace bistro::customers
