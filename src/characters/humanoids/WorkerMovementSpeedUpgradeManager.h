#pragma once
// A worker's speed upgrade: the upgraded speed times the frenzy's effective multiplier,
// applied again whenever the frenzy starts or ends.
#include "characters/humanoids/MovementSpeedUpgradeManager.h"
#include "platform/core/Handle.h"

namespace bistro::frenzy {
class FrenzyManager;
}  // namespace bistro::frenzy

namespace bistro::characters {

class WorkerMovementSpeedUpgradeManager : public MovementSpeedUpgradeManager {
public:
    static constexpr const char* kClassName = "WorkerMovementSpeedUpgradeManager";

    void ApplySpeed() override;

    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        MovementSpeedUpgradeManager::Describe(b);
    }

private:
    platform::EventConnection frenzyChanged_;
};

}  // namespace bistro::characters
