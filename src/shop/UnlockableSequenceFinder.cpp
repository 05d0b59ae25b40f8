/*
 * Walks the requirements back from a final pad to list the pads that lead to it, then picks the
 * one to visit next. NextTarget searches what FindSequence returns, which is the result of
 * FindFinalChain less the blacklist. Nothing is cached, so a call walks the chain anew and sees
 * the current state of the pads.
 */
#include "shop/UnlockableSequenceFinder.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace bistro::shop {

using progression::Unlockable;

std::vector<Unlockable*> FindFinalChain(const progression::UnlockableProgressionManager* manager,
                                        Unlockable* finalUnlockable) {
    std::vector<Unlockable*> chain;
    // If C requires B and B requires A, this collects C, B, A, and the reverse below yields A, B,
    // C. Without a manager the chain is the final pad alone.
    for (Unlockable* u = finalUnlockable; u; u = manager ? manager->FindRequirement(u) : nullptr) {
        if (std::find(chain.begin(), chain.end(), u) != chain.end()) break;
        chain.push_back(u);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<Unlockable*> UnlockableSequenceFinder::FindSequence() const {
    const progression::UnlockableProgressionManager* manager = progressionManager.Get();
    if (!manager)
        manager = platform::Application::Current()
                      .FindObjectOfType<progression::UnlockableProgressionManager>(true);
    std::vector<Unlockable*> chain = FindFinalChain(manager, finalUnlockable.Get());
    // Filtering waits until the walk is done, so the pads that come before a blacklisted one stay
    // in the sequence.
    std::erase_if(chain, [this](const Unlockable* u) {
        return std::any_of(blacklist.begin(), blacklist.end(),
                           [u](const platform::Ref<Unlockable>& b) { return b.Get() == u; });
    });
    return chain;
}

Unlockable* UnlockableSequenceFinder::NextTarget() const {
    for (Unlockable* u : FindSequence())
        if (!u->IsUnlocked() && u->IsAvailable() && u->sceneObject().activeInHierarchy()) return u;
    return nullptr;
}

}  // namespace bistro::shop
