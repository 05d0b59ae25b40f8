/*
 * Switches the cook between walking by joystick and walking by path, and finds the two
 * neighbouring components this needs. Both lookups go through cached refs that are filled at
 * creation and searched again whenever a ref comes back empty. The first activation runs the whole
 * switch with chef mode off, so movement, carrying and collisions start out in step with the flag.
 */
#include "characters/player/Humanoid_Player.h"

#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/player/PlayerItemHolder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace bistro::characters {

Movement_DirectionalNavMesh* Humanoid_Player::GetMovement() {
    if (Movement_DirectionalNavMesh* live = movement_.Get()) return live;
    Movement_DirectionalNavMesh* found = GetComponent<Movement_DirectionalNavMesh>();
    movement_ = found;
    return found;
}

PlayerItemHolder* Humanoid_Player::GetItemHolder() {
    if (PlayerItemHolder* live = itemHolder_.Get()) return live;
    PlayerItemHolder* found = GetComponent<PlayerItemHolder>();
    itemHolder_ = found;
    return found;
}

void Humanoid_Player::OnCreated() {
    Humanoid::OnCreated();
    GetMovement();
    GetItemHolder();
}

void Humanoid_Player::OnFirstActivated() {
    SetChefMode(false);
}

// Has no early return for an unchanged value: the first activation passes false, which chefMode_
// already holds, and the settings must still be pushed. A missing movement, holder or body is
// skipped on its own without stopping the others.
void Humanoid_Player::SetChefMode(bool chefMode) {
    chefMode_ = chefMode;
    if (Movement_DirectionalNavMesh* m = GetMovement()) {
        m->SetMode(chefMode ? Movement_DirectionalNavMesh::ModeEnum::path
                            : Movement_DirectionalNavMesh::ModeEnum::directional);
    }
    if (PlayerItemHolder* h = GetItemHolder()) h->SetIsActive(!chefMode);
    if (platform::RigidBody* body = GetBody()) body->detectCollisions = !chefMode;
}

}  // namespace bistro::characters
