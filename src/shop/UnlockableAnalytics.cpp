/*
 * Stores the chain found for the final unlockable on first activation and listens to its members
 * that are still locked. Each later unlock is sent to analytics with its world and place. The
 * static query reads the same stored chain, so it gives 0 until the component has been activated.
 */
#include "shop/UnlockableAnalytics.h"

#include <string>

#include "platform/core/Application.h"
#include "progression/UnlockableProgressionSaver.h"
#include "services/AnalyticsManager.h"
#include "shop/UnlockableSequenceFinder.h"

namespace bistro::shop {

using progression::Unlockable;

void UnlockableAnalytics::OnFirstActivated() {
    const progression::UnlockableProgressionManager* manager = progressionManager.Get();
    if (!manager)
        manager = platform::Application::Current()
                      .FindObjectOfType<progression::UnlockableProgressionManager>(true);
    for (Unlockable* u : FindFinalChain(manager, finalUnlockable.Get())) {
        chain_.emplace_back(u);
        if (!u->IsUnlocked()) Listen(u->Unlocked, &UnlockableAnalytics::OnUnlocked);
    }
}

void UnlockableAnalytics::OnUnlocked(Unlockable* unlockable) {
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        if (chain_[i].Get() != unlockable) continue;
        // The third member, with ID "oven", in world 2 is sent as "Unlocked:World2:3_oven".
        services::AnalyticsManager::TrackDesignEvent(
            "Unlocked:World" +
            std::to_string(progression::UnlockableProgressionSaver::CurrentWorldNumber()) + ":" +
            std::to_string(i + 1) + "_" + unlockable->ID());
        return;
    }
}

int UnlockableAnalytics::GetCurrentHighestUnlockableNumber() {
    const auto* analytics =
        platform::Application::Current().FindObjectOfType<UnlockableAnalytics>(true);
    if (!analytics) return 0;
    int highest = 0;
    // A gap does not stop the count: with members 1 and 3 unlocked and 2 locked, the result is 3.
    for (std::size_t i = 0; i < analytics->chain_.size(); ++i)
        if (const Unlockable* u = analytics->chain_[i].Get(); u && u->IsUnlocked())
            highest = static_cast<int>(i) + 1;
    return highest;
}

}  // namespace bistro::shop
