#pragma once
// The player's cook. It walks by the joystick; in chef mode (at a cooking station) it walks
// by path to the cook spot instead, carries nothing and other bodies pass through it.
#include "characters/humanoids/Humanoid.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class Movement_DirectionalNavMesh;
class PlayerItemHolder;

class Humanoid_Player : public Humanoid {
public:
    static constexpr const char* kClassName = "Humanoid_Player";

    Movement_DirectionalNavMesh* GetMovement();
    PlayerItemHolder* GetItemHolder();

    bool ChefMode() const { return chefMode_; }
    // Mode path or directional, carrying off or on, collisions off or on, in that order.
    void SetChefMode(bool chefMode);

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid::Describe(b);
        b.Method("SetChefMode", &Humanoid_Player::SetChefMode);
    }

private:
    platform::Ref<Movement_DirectionalNavMesh> movement_;
    platform::Ref<PlayerItemHolder> itemHolder_;
    bool chefMode_ = false;
};

}  // namespace bistro::characters
