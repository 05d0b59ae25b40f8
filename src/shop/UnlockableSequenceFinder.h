#pragma once
// The chain of pads that leads to a designated final pad, earliest first: each member is the
// requirement of the next. The tutorial's pad step points the player along it, skipping the
// pads of its blacklist.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableProgressionManager.h"

namespace bistro::shop {

// From the first pad to `finalUnlockable`, by the requirements `manager` gives. A chain that
// loops back on itself (bad data) ends where it would repeat a pad. Empty without a final pad.
std::vector<progression::Unlockable*> FindFinalChain(
    const progression::UnlockableProgressionManager* manager,
    progression::Unlockable* finalUnlockable);

class UnlockableSequenceFinder : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableSequenceFinder";

    platform::Ref<progression::Unlockable> finalUnlockable;
    std::vector<platform::Ref<progression::Unlockable>> blacklist;
    platform::Ref<progression::UnlockableProgressionManager>
        progressionManager;  // empty: the scene's

    // The final chain without the blacklisted pads.
    std::vector<progression::Unlockable*> FindSequence() const;
    // The first pad of the sequence a player should go to: not unlocked, available and active.
    progression::Unlockable* NextTarget() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("finalUnlockable", &UnlockableSequenceFinder::finalUnlockable);
        b.Field("blacklist", &UnlockableSequenceFinder::blacklist);
        b.Field("progressionManager", &UnlockableSequenceFinder::progressionManager);
    }
};

}  // namespace bistro::shop
