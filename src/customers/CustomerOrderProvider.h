#pragma once
// What customers may order: the restaurant's menu filtered down to the dishes whose cooking
// station is in play. A locked station's table is inactive, so its dish drops out of every
// new order; customers already inside keep theirs.
#include <optional>
#include <vector>

#include "customers/CustomerOrder.h"
#include "customers/CustomerOrderProviderImpl.h"
#include "items/DishInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {
class CookingTable;
}  // namespace bistro::kitchen

namespace bistro::customers {

class CustomerOrderProvider : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerOrderProvider";

    std::vector<items::DishInfo*> dishes;  // the menu, in order
    // Every cooking table of the loaded scenes, active or not, collected when created.
    std::vector<platform::Ref<kitchen::CookingTable>> cookingTables;

    // A regular order from the order-size rule beside this provider; none without a dish.
    std::optional<CustomerOrder> GetOrder();
    // One random available dish with count 0: the all-customer takes whatever lies out.
    std::optional<CustomerOrder> GetAllOrder();
    // The menu's dishes that some active cooking table makes, in menu order.
    std::vector<items::DishInfo*> GetAvailableDishes() const;

    CustomerOrderProviderImpl* Impl() const { return impl_.Get(); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("dishes", &CustomerOrderProvider::dishes);
        b.Rule("dishes", "must not contain an empty entry", [](const CustomerOrderProvider& p) {
            for (const items::DishInfo* d : p.dishes)
                if (!d) return false;
            return true;
        });
    }

private:
    platform::Ref<CustomerOrderProviderImpl> impl_;
};

}  // namespace bistro::customers
