#pragma once
// Reports each unlock along a world's final chain as "Unlocked:World{N}:{position}_{id}", and
// tells how far along that chain the player has come.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableProgressionManager.h"

namespace bistro::shop {

class UnlockableAnalytics : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableAnalytics";

    platform::Ref<progression::Unlockable> finalUnlockable;
    platform::Ref<progression::UnlockableProgressionManager>
        progressionManager;  // empty: the scene's

    // The 1-based position in the chain of the last unlocked member; 0 when none is unlocked
    // or no scene holds this component.
    static int GetCurrentHighestUnlockableNumber();
    const std::vector<platform::Ref<progression::Unlockable>>& Chain() const { return chain_; }

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("finalUnlockable", &UnlockableAnalytics::finalUnlockable);
        b.Field("progressionManager", &UnlockableAnalytics::progressionManager);
    }

private:
    void OnUnlocked(progression::Unlockable* unlockable);

    std::vector<platform::Ref<progression::Unlockable>> chain_;
};

}  // namespace bistro::shop
