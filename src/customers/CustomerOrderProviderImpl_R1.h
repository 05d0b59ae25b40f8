#pragma once
// Order sizes for a restaurant whose dining room grows: two servings of each dish until a
// second dining table is open, then the shared draw. Never fewer than two of a kind.
#include "customers/CustomerOrderProviderImpl.h"
#include "customers/DiningSeatProvider.h"

namespace bistro::customers {

class CustomerOrderProviderImpl_R1 : public CustomerOrderProviderImpl {
public:
    static constexpr const char* kClassName = "CustomerOrderProviderImpl_R1";

    platform::Ref<DiningSeatProvider> diningSeatProvider;

    int MinimumItemCount() const override { return 2; }
    int GetRandomItemCount() override;

    template <class B>
    static void Describe(B& b) {
        CustomerOrderProviderImpl::Describe(b);
        b.Field("diningSeatProvider", &CustomerOrderProviderImpl_R1::diningSeatProvider);
    }
};

}  // namespace bistro::customers
