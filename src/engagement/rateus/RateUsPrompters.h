/*
 * Three final subclasses of RateUsPrompter that differ in what their Initialize watches; the base
 * calls it on first activation. The dish kinds need a holder and its save manager, because the
 * stored count tells them whether the milestone has passed. The unlockable kind asks the
 * unlockable instead and keeps its own listener. Each Describe runs the base's first, so the
 * shared event and condition come with their rules.
 */
#pragma once
// The three kinds of rate-us milestone: the first dish on a serving table, the first dish out
// of a cooking station, and an unlockable's unlock (asked once the unlock's camera move is
// over).
#include "characters/cameras/CameraFocusManager.h"
#include "customers/DishTable.h"
#include "engagement/rateus/RateUsPrompter.h"
#include "kitchen/CookingTable.h"
#include "platform/sequence/Sequence.h"
#include "progression/Unlockable.h"

namespace bistro::engagement {

class RateUsPrompter_ServeDish final : public RateUsPrompter {
public:
    static constexpr const char* kClassName = "RateUsPrompter_ServeDish";

    // Must be the table whose holder saveManager stores: items are heard from this one, while the
    // saved check and the forced save go to that manager, and nothing here compares the two.
    platform::Ref<customers::DishTable> dishTable;
    // The serving table's holder save manager.
    platform::Ref<items::TypedItemHolderSaveManager> saveManager;

    template <class B>
    static void Describe(B& b) {
        RateUsPrompter::Describe(b);
        b.Field("dishTable", &RateUsPrompter_ServeDish::dishTable);
        b.Field("saveManager", &RateUsPrompter_ServeDish::saveManager);
        b.Rule("dishTable", "must name the serving table it watches",
               [](const RateUsPrompter_ServeDish& p) { return static_cast<bool>(p.dishTable); });
        // Without the manager WatchFirstItem returns before listening, and the milestone can never
        // ask.
        b.Rule("saveManager", "must name the serving table's holder save manager",
               [](const RateUsPrompter_ServeDish& p) { return static_cast<bool>(p.saveManager); });
    }

protected:
    void Initialize() override;
};

// Works like the serving kind, but takes its holder from the station's DishHolder().
class RateUsPrompter_CookDish final : public RateUsPrompter {
public:
    static constexpr const char* kClassName = "RateUsPrompter_CookDish";

    platform::Ref<kitchen::CookingTable> cookingTable;
    // The save manager of the station's dish holder.
    platform::Ref<items::TypedItemHolderSaveManager> saveManager;

    template <class B>
    static void Describe(B& b) {
        RateUsPrompter::Describe(b);
        b.Field("cookingTable", &RateUsPrompter_CookDish::cookingTable);
        b.Field("saveManager", &RateUsPrompter_CookDish::saveManager);
        b.Rule("cookingTable", "must name the cooking station it watches",
               [](const RateUsPrompter_CookDish& p) { return static_cast<bool>(p.cookingTable); });
        b.Rule("saveManager", "must name the save manager of the station's dish holder",
               [](const RateUsPrompter_CookDish& p) { return static_cast<bool>(p.saveManager); });
    }

protected:
    void Initialize() override;
};

class RateUsPrompter_Unlockable final : public RateUsPrompter {
public:
    static constexpr const char* kClassName = "RateUsPrompter_Unlockable";

    platform::Ref<progression::Unlockable> unlockable;
    // Has no rule because it may stay empty: the prompt then waits for the next frame but for no
    // camera move.
    platform::Ref<characters::CameraFocusManager> focusManager;

    template <class B>
    static void Describe(B& b) {
        RateUsPrompter::Describe(b);
        b.Field("unlockable", &RateUsPrompter_Unlockable::unlockable);
        b.Field("focusManager", &RateUsPrompter_Unlockable::focusManager);
        b.Rule("unlockable", "must name the unlockable it watches",
               [](const RateUsPrompter_Unlockable& p) { return static_cast<bool>(p.unlockable); });
    }

protected:
    void Initialize() override;

private:
    void OnUnlocked(progression::Unlockable*);
    platform::Sequence AfterCameraMove();

    // Kept so that OnUnlocked can stop listening at the first unlock.
    platform::ListenId unlocked_;
};

}  // namespace bistro::engagement
