/*
 * Orders single servings while the unlockable is unset or locked, then uses the base class's
 * weighted draw.
 */
#include "customers/CustomerOrderProviderImpl_R2.h"

namespace bistro::customers {

int CustomerOrderProviderImpl_R2::GetRandomItemCount() {
    const progression::Unlockable* cleaner = cleanerUnlockable.Get();
    if (!cleaner || !cleaner->IsUnlocked()) return 1;
    return DrawItemCount();
}

}  // namespace bistro::customers
