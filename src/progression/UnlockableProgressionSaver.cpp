/*
 * Counts a scene's pads and stores the totals per world in the preferences. First activation
 * collects the pads, listens to each and writes the total; every later unlock recounts the
 * collected pads and writes the unlocked number. The static accessors reach the same keys for any
 * world number, without needing an instance.
 */
#include "progression/UnlockableProgressionSaver.h"

#include <algorithm>

#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace bistro::progression {

namespace {

platform::PrefsStore& Prefs() {
    return platform::Application::Current().prefs();
}

}  // namespace

std::vector<Unlockable*> UnlockablesOfScene(const platform::Scene& scene) {
    std::vector<Unlockable*> all =
        platform::Application::Current().FindObjectsOfType<Unlockable>(true);
    // The search covers all loaded objects, so pads belonging to other scenes are filtered out by
    // comparing scene addresses.
    std::erase_if(all, [&](const Unlockable* u) { return &u->sceneObject().scene() != &scene; });
    return all;
}

std::string UnlockableProgressionSaver::GetTotalUnlockableKey(int worldNumber) {
    return "w" + std::to_string(worldNumber) + "_totalUnlockable";
}

std::string UnlockableProgressionSaver::GetUnlockedUnlockableKey(int worldNumber) {
    return "w" + std::to_string(worldNumber) + "_unlockedUnlockable";
}

int UnlockableProgressionSaver::GetTotalUnlockableCount(int worldNumber) {
    return Prefs().GetInt(GetTotalUnlockableKey(worldNumber), 0);
}

void UnlockableProgressionSaver::SetTotalUnlockableCount(int worldNumber, int value) {
    Prefs().SetInt(GetTotalUnlockableKey(worldNumber), value);
}

int UnlockableProgressionSaver::GetUnlockedUnlockableCount(int worldNumber) {
    // A world with nothing stored reads as 0, which is also what a reset leads to, since it
    // deletes the key.
    return Prefs().GetInt(GetUnlockedUnlockableKey(worldNumber), 0);
}

void UnlockableProgressionSaver::SetUnlockedUnlockableCount(int worldNumber, int value) {
    Prefs().SetInt(GetUnlockedUnlockableKey(worldNumber), value);
}

void UnlockableProgressionSaver::ResetUnlockedUnlockableCount(int worldNumber) {
    Prefs().DeleteKey(GetUnlockedUnlockableKey(worldNumber));
}

int UnlockableProgressionSaver::CurrentWorldNumber() {
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    // World index 2 gives number 3, and so the key "w3_totalUnlockable".
    return (worlds ? worlds->CurrentWorldIndex() : 0) + 1;
}

void UnlockableProgressionSaver::OnFirstActivated() {
    for (Unlockable* u : UnlockablesOfScene(sceneObject().scene())) {
        unlockables_.emplace_back(u);
        Listen(u->Unlocked, &UnlockableProgressionSaver::OnUnlocked);
    }
    // Only the total is written here; the unlocked count keeps its stored value until a pad
    // unlocks.
    SetTotalUnlockableCount(CurrentWorldNumber(), static_cast<int>(unlockables_.size()));
}

void UnlockableProgressionSaver::OnUnlocked(Unlockable*) {
    // Recounting instead of adding one keeps the number right if a pad signals twice. Pads that no
    // longer exist give a null reference and are not counted, though the stored total still
    // includes them.
    const auto unlocked = std::count_if(unlockables_.begin(), unlockables_.end(),
                                        [](const platform::Ref<Unlockable>& r) {
                                            const Unlockable* u = r.Get();
                                            return u && u->IsUnlocked();
                                        });
    SetUnlockedUnlockableCount(CurrentWorldNumber(), static_cast<int>(unlocked));
}

}  // namespace bistro::progression
