/*
 * Makes dishes from the template of the table's dish and sends them from the spawn point into the
 * table's holder. OnCreated has to find the table among the parents first; without one, Refill
 * logs an error and the fill ratio reads 1. It also listens to the holder itself, so dishes that
 * others add or take are reported through FillRatioChanged as well.
 */
#include "customers/DishTableRefiller.h"

#include <algorithm>

#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Log.h"

namespace bistro::customers {

using namespace bistro::platform;

float DishTableRefiller::GetCurrentFillRatio() const {
    const customers::DishTable* table = dishTable_.Get();
    const items::TypedItemHolder* holder = table ? table->itemHolder.Get() : nullptr;
    if (!holder || holder->Capacity() <= 0) return 1.0f;
    return static_cast<float>(holder->TotalItemCount()) / static_cast<float>(holder->Capacity());
}

void DishTableRefiller::Refill(int count) {
    customers::DishTable* table = dishTable_.Get();
    items::TypedItemHolder* holder = table ? table->itemHolder.Get() : nullptr;
    if (!holder) {
        Log::Error("DishTableRefiller '{}' has no serving table to fill", sceneObject().name());
        return;
    }
    items::IItem* prototype = table->dish ? table->dish->Template() : nullptr;
    if (!prototype) {
        Log::Error("DishTableRefiller '{}': the serving table's dish has no template",
                   sceneObject().name());
        return;
    }
    // Worked out once, before dishes are added. With a capacity of 20 and 17 held, a count of 5
    // gives 3; a full table or a negative count gives no pass through the loop.
    const int n = std::min(count, holder->Capacity() - holder->TotalItemCount());
    const SceneObject* spawn = spawnPoint.Get();
    const glm::vec3 from = spawn ? spawn->transform().position() : transform().position();
    for (int i = 0; i < n; ++i) {
        items::IItem* dish = prototype->Create();
        if (!dish) return;
        dish->transform().SetPosition(from);
        if (!items::ItemHelper::AddItem(dish, holder, 0.0f)) {
            // The holder refused this dish, so it is hidden instead of being left in view at the
            // spawn point, and the rest of the refill is dropped.
            dish->sceneObject().SetActive(false);
            return;
        }
    }
}

void DishTableRefiller::RaiseFillRatioChanged() {
    FillRatioChanged.Raise(this);
}

void DishTableRefiller::OnCreated() {
    dishTable_ = sceneObject().GetComponentInParent<customers::DishTable>(true);
    if (!dishTable_) {
        Log::Error("DishTableRefiller '{}' has no serving table above it", sceneObject().name());
        return;
    }
    if (items::TypedItemHolder* holder = dishTable_->itemHolder.Get()) {
        Listen(holder->ItemAdded, &DishTableRefiller::RaiseFillRatioChanged);
        Listen(holder->ItemReleased, &DishTableRefiller::RaiseFillRatioChanged);
    }
}

}  // namespace bistro::customers
