/*
 * Orders two servings per dish while the seat provider is unset or counts fewer than two unlocked
 * tables.
 */
#include "customers/CustomerOrderProviderImpl_R1.h"

namespace bistro::customers {

int CustomerOrderProviderImpl_R1::GetRandomItemCount() {
    const DiningSeatProvider* seats = diningSeatProvider.Get();
    if (!seats || seats->GetUnlockedTableCount() < 2) return 2;
    return DrawItemCount();
}

}  // namespace bistro::customers
