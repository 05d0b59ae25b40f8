#pragma once
// A rate-us milestone placed in the scene. When first activated it does nothing for a player
// who has already rated; otherwise it starts watching for its moment (Initialize). At that
// moment it stops watching and raises tryShowRateUsScreenEvent, if its condition is on: a
// milestone that comes while its condition is off is spent all the same.
#include "engagement/rateus/RateUsPromptCondition.h"
#include "frame/events/ScriptableEvent.h"
#include "items/GenericItemHolder.h"
#include "items/TypedItemHolderSaveManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::engagement {

class RateUsPrompter : public platform::Component {
public:
    frame::ScriptableEvent* tryShowRateUsScreenEvent = nullptr;
    RateUsPromptCondition* condition = nullptr;

    // Raises the event when the condition is on.
    void TryShowRateUsScreen();

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("tryShowRateUsScreenEvent", &RateUsPrompter::tryShowRateUsScreenEvent);
        b.Field("condition", &RateUsPrompter::condition);
        b.Rule("tryShowRateUsScreenEvent", "must name the event the rate-us screen hears",
               [](const RateUsPrompter& p) { return p.tryShowRateUsScreenEvent != nullptr; });
        b.Rule("condition", "must name the condition that switches the milestone",
               [](const RateUsPrompter& p) { return p.condition != nullptr; });
    }

protected:
    virtual void Initialize() = 0;

    // The dish milestones: the first item the holder receives, unless its save manager has
    // stored a count already (the milestone passed in an earlier run). At the first item the
    // count is stored at once, so that a restart cannot bring the milestone back.
    void WatchFirstItem(items::GenericItemHolder* holder,
                        items::TypedItemHolderSaveManager* saveManager);

private:
    void OnFirstItem();

    platform::Ref<items::TypedItemHolderSaveManager> watchedSave_;
    platform::ListenId itemAdded_;
};

}  // namespace bistro::engagement
