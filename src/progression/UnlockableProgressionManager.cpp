/*
 * Opens pads in sequence by tying the availability of each entry's targets to the unlock of its
 * requirement. Creation sets every target from the current unlock state and listens to
 * requirements still locked. When one unlocks, its listener is removed, then all entries naming it
 * queue their camera visits and release their targets.
 */
#include "progression/UnlockableProgressionManager.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bistro::progression {

void UnlockableProgressionManager::OnCreated() {
    for (const ProgressionData& data : progressionDatas) {
        Unlockable* requirement = data.requirement.Get();
        if (!requirement) {
            platform::Log::Warning(
                "UnlockableProgressionManager on \"{}\": an entry has no requirement",
                sceneObject().name());
            continue;
        }
        const bool unlocked = requirement->IsUnlocked();
        // Several entries may share a requirement, so it is added once; a second listener would
        // run the handler twice and queue the visits twice.
        if (!unlocked &&
            std::find_if(listening_.begin(), listening_.end(), [requirement](const Listened& l) {
                return l.requirement == requirement;
            }) == listening_.end()) {
            listening_.push_back(
                {requirement, Listen(requirement->Unlocked,
                                     &UnlockableProgressionManager::OnRequirementUnlocked)});
        }
        // Targets are set both ways, so a pad left available in the scene is closed again while
        // its requirement is locked.
        for (const TargetData& target : data.targets) {
            if (Unlockable* u = target.unlockable.Get()) u->SetIsAvailable(unlocked);
        }
    }
}

void UnlockableProgressionManager::OnRequirementUnlocked(Unlockable* requirement) {
    auto it = std::find_if(listening_.begin(), listening_.end(), [requirement](const Listened& l) {
        return l.requirement == requirement;
    });
    if (it == listening_.end()) return;
    // The id lives in the list element, so stop listening before erasing it.
    Unlisten(it->id);
    listening_.erase(it);
    for (const ProgressionData& data : progressionDatas) {
        if (data.requirement.Get() != requirement) continue;
        // Visits are queued in list order, ahead of the targets' own visits below.
        for (const FocusTargetData& pre : data.preFocusTargets)
            Focus(pre.target.Get(), pre.duration);
        for (const TargetData& target : data.targets) {
            Unlockable* u = target.unlockable.Get();
            if (!u) continue;
            u->SetIsAvailable(true);
            if (target.focusCamera) Focus(&u->sceneObject(), target.focusDuration);
        }
    }
}

void UnlockableProgressionManager::Focus(platform::SceneObject* target, float duration) {
    characters::CameraFocusManager* focus = cameraFocusManager.Get();
    // Without a camera manager the visit is skipped, and the targets still become available.
    if (!focus || !target) return;
    focus->AddToQueue(&target->transform(), duration);
}

// Null can mean that no entry lists the pad, or that the first one listing it has an empty
// requirement.
Unlockable* UnlockableProgressionManager::FindRequirement(const Unlockable* unlockable) const {
    if (!unlockable) return nullptr;
    for (const ProgressionData& data : progressionDatas) {
        for (const TargetData& target : data.targets) {
            if (target.unlockable.Get() == unlockable) return data.requirement.Get();
        }
    }
    return nullptr;
}

}  // namespace bistro::progression
