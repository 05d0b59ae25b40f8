#pragma once
// The order-size rule beside a CustomerOrderProvider. An order has k kinds of a servings
// each (a from the variant's rule), the last kind cut down so that the total stays within
// MaximumTotalItemCount; a kind cut below MinimumItemCount is dropped.
#include <optional>
#include <vector>

#include "customers/CustomerOrder.h"
#include "items/DishInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"

namespace bistro::customers {

class CustomerOrderProvider;

class CustomerOrderProviderImpl : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerOrderProviderImpl";

    virtual int MaximumTotalItemCount() const { return 12; }
    virtual int MinimumItemCount() const { return 1; }
    // Servings of each dish in the next order.
    virtual int GetRandomItemCount() = 0;

    // None when no dish is available.
    std::optional<CustomerOrder> GetOrder();

    // How many kinds an order of `itemCount` servings each may hold within `maxTotal`
    // (before limiting to the dishes available): a last, cut-down kind counts when it keeps
    // more than one serving.
    static int KindsLimit(int itemCount, int maxTotal);
    // The order over `available` (not empty); k kinds drawn from `random`.
    static CustomerOrder MakeOrder(const std::vector<items::DishInfo*>& available, int itemCount,
                                   int maxTotal, int minCount, platform::Random& random);
    // The shared draw of the larger order sizes: r in [0, 1] -> 6 (35 %), 5 (20 %), 4 (25 %)
    // or 2 (20 %).
    static int ItemCountForDraw(float r);
    int DrawItemCount();

    // The provider on the same object (set by it when created, else looked up).
    CustomerOrderProvider* Provider();
    void SetProvider(CustomerOrderProvider* provider);

    template <class B>
    static void Describe(B&) {}

private:
    platform::Ref<CustomerOrderProvider> provider_;
};

}  // namespace bistro::customers
