/*
 * Carries a milestone from activation to its event: a subclass's Initialize may call
 * WatchFirstItem, whose listener OnFirstItem saves the count and then asks.
 */
#include "engagement/rateus/RateUsPrompter.h"

#include "engagement/rateus/RateUsScreen.h"

namespace bistro::engagement {

void RateUsPrompter::OnFirstActivated() {
    if (RateUsScreen::HasRated()) return;
    Initialize();
}

void RateUsPrompter::TryShowRateUsScreen() {
    if (condition && condition->IsEnabled() && tryShowRateUsScreenEvent)
        tryShowRateUsScreenEvent->Invoke();
}

void RateUsPrompter::WatchFirstItem(items::GenericItemHolder* holder,
                                    items::TypedItemHolderSaveManager* saveManager) {
    // A missing holder or save manager ends here too, with no listener added.
    if (!holder || !saveManager || saveManager->IsSaved()) return;
    watchedSave_ = platform::Ref<items::TypedItemHolderSaveManager>(saveManager);
    itemAdded_ = Listen(holder->ItemAdded, &RateUsPrompter::OnFirstItem);
}

void RateUsPrompter::OnFirstItem() {
    // Dropped before anything else, so later items cannot ask again.
    Unlisten(itemAdded_);
    if (items::TypedItemHolderSaveManager* save = watchedSave_.Get()) save->ForceSave();
    TryShowRateUsScreen();
}

}  // namespace bistro::engagement
