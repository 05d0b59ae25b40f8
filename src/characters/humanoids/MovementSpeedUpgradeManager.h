#pragma once
// Keeps a movement's speed at its upgrade's current value: when first activated and after
// every level bought. WorkerMovementSpeedUpgradeManager also runs workers faster during a
// frenzy. Beside a PlayerSpeedBoost (the cook), the boost sets the speed and scales it with
// ScaledByUpgrade(), so that the remote speed, the skates, the boost and the upgrade count.
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class Movement;

class MovementSpeedUpgradeManager : public platform::Component {
public:
    static constexpr const char* kClassName = "MovementSpeedUpgradeManager";

    frame::UpgradeInfo_Float* speedUpgrade = nullptr;

    characters::Movement* GetMovement() const;
    // `speed` times the current level's value over the first level's: unchanged at the
    // start, a fifth more when the upgrade has made the movement a fifth faster.
    float ScaledByUpgrade(float speed);
    // Sets the movement's speed from the upgrade.
    virtual void ApplySpeed();

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("speedUpgrade", &MovementSpeedUpgradeManager::speedUpgrade);
        b.Rule("speedUpgrade", "must name the speed upgrade",
               [](const MovementSpeedUpgradeManager& m) { return m.speedUpgrade != nullptr; });
    }

protected:
    // The upgrade's current value; 0 without an upgrade.
    float UpgradedSpeed() const;

private:
    platform::Ref<characters::Movement> movement_;
    platform::EventConnection upgraded_;
};

}  // namespace bistro::characters
