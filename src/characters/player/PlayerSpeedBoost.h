#pragma once
// The cook's walking speed: the remote default speed times the roller skates' factor, and
// that times the remote multiplier while the rewarded speed boost is on (its effect object
// shown exactly then). The boost starts off whatever was saved. A speed upgrade beside it
// (MovementSpeedUpgradeManager) scales both by how far it has come from its first level.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "services/remote/PlayerSpeedRemote.h"

namespace bistro::platform {
class SceneObject;
}  // namespace bistro::platform

namespace bistro::characters {

class Humanoid_Player;

class PlayerSpeedBoost : public platform::Component {
public:
    static constexpr const char* kClassName = "PlayerSpeedBoost";

    services::PlayerSpeedRemote* remote = nullptr;
    float rollerSkateMultiplier = 1.0f;  // multiplier on the remote default speed [Limit: > 0]
    platform::Ref<platform::SceneObject> effect;

    float RollerSkateMultiplier() const { return rollerSkateMultiplier; }
    float NonBoostedSpeed() const;  // times the upgrade's factor
    float BoostedSpeed() const;
    // Sets the cook's speed: boosted while the boost is on.
    void ApplySpeed();

    bool IsEnabled() const { return isEnabled_; }
    // A change applies the speed and shows or hides the effect; the same value does nothing.
    void SetIsEnabled(bool enabled);

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &PlayerSpeedBoost::remote);
        b.Field("rollerSkateMultiplier", &PlayerSpeedBoost::rollerSkateMultiplier);
        b.Field("effect", &PlayerSpeedBoost::effect);
        b.Method("SetIsEnabled", &PlayerSpeedBoost::SetIsEnabled);
        b.Rule("remote", "must name the player speed settings",
               [](const PlayerSpeedBoost& p) { return p.remote != nullptr; });
        // The run animation divides by it.
        b.Rule("rollerSkateMultiplier", "must be above 0",
               [](const PlayerSpeedBoost& p) { return p.rollerSkateMultiplier > 0.0f; });
    }

private:
    platform::Ref<Humanoid_Player> player_;
    // On until first activated, so that switching it off there always takes effect.
    bool isEnabled_ = true;
};

}  // namespace bistro::characters
