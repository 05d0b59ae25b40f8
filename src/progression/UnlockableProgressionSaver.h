#pragma once
// The unlock counters of each world: how many pads its scene holds and how many of them are
// unlocked, kept under "w{N}_totalUnlockable" and "w{N}_unlockedUnlockable" (N = world
// index + 1). One sits in each world scene; idle income and the world screens read the keys.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableProgressionSaver : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableProgressionSaver";

    static std::string GetTotalUnlockableKey(int worldNumber);
    static std::string GetUnlockedUnlockableKey(int worldNumber);
    static int GetTotalUnlockableCount(int worldNumber);
    static void SetTotalUnlockableCount(int worldNumber, int value);
    static int GetUnlockedUnlockableCount(int worldNumber);
    static void SetUnlockedUnlockableCount(int worldNumber, int value);
    static void ResetUnlockedUnlockableCount(int worldNumber);
    // The world being played, as the player counts it (index + 1); 1 without a world list.
    static int CurrentWorldNumber();

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B&) {}

private:
    void OnUnlocked(Unlockable* unlockable);

    std::vector<platform::Ref<Unlockable>> unlockables_;
};

// Every pad of the scene, inactive ones too, in the order the scene holds them.
std::vector<Unlockable*> UnlockablesOfScene(const platform::Scene& scene);

}  // namespace bistro::progression
