#pragma once
// Order sizes for a restaurant that starts without a cleaner: one serving of each dish until
// the cleaner is unlocked (nobody would clear the plates of larger orders), then the shared
// draw.
#include "customers/CustomerOrderProviderImpl.h"
#include "progression/Unlockable.h"

namespace bistro::customers {

class CustomerOrderProviderImpl_R2 : public CustomerOrderProviderImpl {
public:
    static constexpr const char* kClassName = "CustomerOrderProviderImpl_R2";

    platform::Ref<progression::Unlockable> cleanerUnlockable;

    int MinimumItemCount() const override { return 1; }
    int GetRandomItemCount() override;

    template <class B>
    static void Describe(B& b) {
        CustomerOrderProviderImpl::Describe(b);
        b.Field("cleanerUnlockable", &CustomerOrderProviderImpl_R2::cleanerUnlockable);
    }
};

}  // namespace bistro::customers
