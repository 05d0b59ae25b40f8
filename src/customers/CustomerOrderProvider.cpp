/*
 * Builds customers' orders from the dishes that can be cooked at the moment. Cooking tables are
 * collected once at creation, while GetAvailableDishes tests their activity on each call. GetOrder
 * leaves the choice to the order-size rule on the same object, whereas GetAllOrder picks a dish
 * itself.
 */
#include "customers/CustomerOrderProvider.h"

#include "customers/CustomerOrderProviderImpl.h"
#include "items/ItemInfoBase.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

void CustomerOrderProvider::OnCreated() {
    cookingTables.clear();
    // Inactive tables are collected as well, so a station switched on later brings its dish into
    // new orders without another search.
    for (kitchen::CookingTable* t : app().FindObjectsOfType<kitchen::CookingTable>(true)) {
        cookingTables.emplace_back(t);
    }
    impl_ = platform::Ref<CustomerOrderProviderImpl>(GetComponent<CustomerOrderProviderImpl>());
    if (CustomerOrderProviderImpl* impl = impl_.Get()) {
        impl->SetProvider(this);
    } else {
        platform::Log::Error("CustomerOrderProvider on \"{}\": no order-size rule beside it",
                             sceneObject().name());
    }
}

std::optional<CustomerOrder> CustomerOrderProvider::GetOrder() {
    // Looks again when the ref is empty, so a rule that was not found at creation can still be
    // picked up.
    if (!impl_)
        impl_ = platform::Ref<CustomerOrderProviderImpl>(GetComponent<CustomerOrderProviderImpl>());
    CustomerOrderProviderImpl* impl = impl_.Get();
    if (!impl) return std::nullopt;
    return impl->GetOrder();
}

std::optional<CustomerOrder> CustomerOrderProvider::GetAllOrder() {
    const std::vector<items::DishInfo*> available = GetAvailableDishes();
    // Has to come before the draw, since an empty list has no valid index to pick.
    if (available.empty()) return std::nullopt;
    const int pick = app().random().Range(0, static_cast<int>(available.size()));
    CustomerOrder order;
    // The count of 0 makes this order's price and total dish count 0 as well.
    order.Items.emplace_back(available[static_cast<std::size_t>(pick)], 0);
    return order;
}

std::vector<items::DishInfo*> CustomerOrderProvider::GetAvailableDishes() const {
    std::vector<items::DishInfo*> available;
    for (items::DishInfo* dish : dishes) {
        if (!dish) continue;
        const items::ItemInfoBase* kind = dish;
        for (const auto& ref : cookingTables) {
            const kitchen::CookingTable* table = ref.Get();
            if (table && table->sceneObject().activeInHierarchy() && table->DishInfo() == kind) {
                available.push_back(dish);
                // Stops at the first matching table, so two active stations for one dish list it
                // once and do not double its chance in GetAllOrder.
                break;
            }
        }
    }
    return available;
}

}  // namespace bistro::customers
