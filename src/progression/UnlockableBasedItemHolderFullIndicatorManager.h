/*
 * Declares the link between a pad and the full indicator on the same object. The pad is set by the
 * designer, while the indicator is looked up in OnCreated; both are held through handles that are
 * tested before use.
 */
#pragma once
// Keeps a station's "full" sign off until the station's pad is unlocked, so a locked
// station never shows it.
#include "items/ItemHolderFullIndicator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableBasedItemHolderFullIndicatorManager : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableBasedItemHolderFullIndicatorManager";

    platform::Ref<progression::Unlockable> unlockable;

    // Null before OnCreated, and when this object carries no indicator.
    items::ItemHolderFullIndicator* Indicator() const { return indicator_.Get(); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockableBasedItemHolderFullIndicatorManager::unlockable);
        b.Rule("unlockable", "must name the station's pad",
               [](const UnlockableBasedItemHolderFullIndicatorManager& m) {
                   return static_cast<bool>(m.unlockable);
               });
    }

private:
    void OnUnlocked(progression::Unlockable* unlocked);

    platform::Ref<items::ItemHolderFullIndicator> indicator_;
    // Set only if the pad was locked at creation; OnUnlocked uses it to disconnect.
    platform::ListenId listened_;
};

}  // namespace bistro::progression
