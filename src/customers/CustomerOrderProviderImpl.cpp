/*
 * Builds a random customer order from the dishes on offer. GetOrder fetches the dishes, takes the
 * servings per kind from the variant's GetRandomItemCount, and passes both with the virtual limits
 * to MakeOrder. The sizing rules are static and take their inputs as arguments, so they depend on
 * no component state.
 */
#include "customers/CustomerOrderProviderImpl.h"

#include <algorithm>

#include "customers/CustomerOrderProvider.h"
#include "platform/core/Application.h"

namespace bistro::customers {

// With 5 servings and a total of 12, two full kinds leave 2 over, so the limit is 3; with a total
// of 11 only 1 is left over and it stays at 2.
int CustomerOrderProviderImpl::KindsLimit(int itemCount, int maxTotal) {
    if (itemCount <= 0) return 0;
    int kinds = maxTotal / itemCount;
    if (maxTotal % itemCount > 1) ++kinds;
    return kinds;
}

CustomerOrder CustomerOrderProviderImpl::MakeOrder(const std::vector<items::DishInfo*>& available,
                                                   int itemCount, int maxTotal, int minCount,
                                                   platform::Random& random) {
    CustomerOrder order;
    const int size = static_cast<int>(available.size());
    const int limit = std::min(KindsLimit(itemCount, maxTotal), size);
    // The result here is an order without items, not nullopt, so GetOrder's callers can receive an
    // empty order.
    if (limit < 1) return order;
    const int kinds = random.RangeInclusive(1, limit);
    std::vector<int> picked;
    picked.reserve(static_cast<std::size_t>(kinds));
    // Repeated indices are drawn again, so no dish appears twice. The loop can end only because
    // kinds never exceeds size.
    while (static_cast<int>(picked.size()) < kinds) {
        const int index = random.Range(0, size);
        if (std::find(picked.begin(), picked.end(), index) == picked.end()) picked.push_back(index);
    }
    for (std::size_t i = 0; i < picked.size(); ++i) {
        // For 5 servings within 12, the third kind gets min(5, 12 - 10) = 2.
        const int count = std::min(itemCount, maxTotal - itemCount * static_cast<int>(i));
        if (count >= minCount) {
            order.Items.emplace_back(available[static_cast<std::size_t>(picked[i])], count);
        }
    }
    return order;
}

int CustomerOrderProviderImpl::ItemCountForDraw(float r) {
    // The bounds are cumulative and exclusive: 0.35 already gives 5, and 0.8 up to 1 gives 2.
    if (r < 0.35f) return 6;
    if (r < 0.55f) return 5;
    if (r < 0.8f) return 4;
    return 2;
}

int CustomerOrderProviderImpl::DrawItemCount() {
    return ItemCountForDraw(app().random().Value01());
}

std::optional<CustomerOrder> CustomerOrderProviderImpl::GetOrder() {
    CustomerOrderProvider* provider = Provider();
    if (!provider) return std::nullopt;
    const std::vector<items::DishInfo*> available = provider->GetAvailableDishes();
    if (available.empty()) return std::nullopt;
    const int itemCount = GetRandomItemCount();
    return MakeOrder(available, itemCount, MaximumTotalItemCount(), MinimumItemCount(),
                     app().random());
}

CustomerOrderProvider* CustomerOrderProviderImpl::Provider() {
    // A lookup that finds nothing is not remembered, so the next call tries again.
    if (!provider_)
        provider_ = platform::Ref<CustomerOrderProvider>(GetComponent<CustomerOrderProvider>());
    return provider_.Get();
}

void CustomerOrderProviderImpl::SetProvider(CustomerOrderProvider* provider) {
    provider_ = platform::Ref<CustomerOrderProvider>(provider);
}

}  // namespace bistro::customers
