#include "kitchen/PlayerChefManager.h"

#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "characters/input/DragInput.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/SequenceScheduler.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void PlayerChefManager::OnCreated() {
    cookingTable_ = sceneObject().GetComponentInParent<CookingTable>(true);
    if (!cookingTable_) {
        Log::Error("Player chef manager '{}' has no cooking table above it", sceneObject().name());
        return;
    }
    if (ChefManagerBase* manager = cookingTable_->chefManager.Get()) {
        Listen(manager->Finished, &PlayerChefManager::ChefManagerFinishedEventHandler);
    }
}

CookingTable* PlayerChefManager::Table() const {
    return cookingTable_.Get();
}

ChefManagerBase* PlayerChefManager::Manager() const {
    CookingTable* table = cookingTable_.Get();
    return table ? table->ChefManager() : nullptr;
}

bool PlayerChefManager::IsDragging(characters::Humanoid_Player* player) {
    characters::Movement_DirectionalNavMesh* movement = player ? player->GetMovement() : nullptr;
    characters::DragInput* input = movement ? movement->GetDragInput() : nullptr;
    return input && input->IsDragging();
}

void PlayerChefManager::OnDisabled() {
    // A station switched off must not keep the player walking by path or cooking at it.
    if (characters::Humanoid_Player* walking = walkingPlayer_.Get()) {
        StopSequence(walkSequence_);
        walkingPlayer_.Reset();
        walking->SetChefMode(false);
        onFinish.Invoke();
    }
    DisablePlayerAsChef();
}

void PlayerChefManager::PlayerEntered(characters::Humanoid_Player* player) {
    if (pendingExit_ || !player) return;
    // Already walking in or cooking: the volume reports the same player again when chef mode
    // switches its collisions back and forth.
    if (playerAsChef_ || app().sequences().IsRunning(walkSequence_)) return;
    CookingTable* table = cookingTable_.Get();
    ChefManagerBase* manager = Manager();
    if (!table || !manager || manager->HasMainChef() || !table->CanRun()) return;
    walkSequence_ =
        StartSequence("RunPlayerChef", RunPlayerChef(Ref<characters::Humanoid_Player>(player)));
}

void PlayerChefManager::PlayerLeft(characters::Humanoid_Player* /*player*/) {
    pendingExit_ = false;
}

Sequence PlayerChefManager::RunPlayerChef(Ref<characters::Humanoid_Player> player) {
    onStart.Invoke();
    walkingPlayer_ = player;
    player->SetChefMode(true);
    // A staff chef may head for the same spot while the player walks up; neither then gets
    // past the other, and the player would wait in chef mode for ever. A walk that takes too
    // long is given up: the player is free again, and the chef takes the station.
    SequenceHandle walk = StartSequence(
        "WalkToChefSpot", characters::Movement_NavMeshExtensions::MoveAndRotateToTransform(
                              player->GetMovement(), Manager()->ChefPosition()));
    const double walkLimit = app().time().time + kWalkLimitSeconds;
    bool blocked = false;
    while (app().sequences().IsRunning(walk)) {
        if (!player || app().time().time > walkLimit) {
            StopSequence(walk);
            blocked = true;
            break;
        }
        co_await NextFrame();
    }
    walkingPlayer_.Reset();
    if (blocked) {
        if (characters::Humanoid_Player* p = player.Get()) p->SetChefMode(false);
        pendingExit_ = true;
        onFinish.Invoke();
        co_return;
    }
    characters::Humanoid_Player* p = player.Get();
    ChefManagerBase* manager = Manager();
    if (!p) co_return;
    if (!manager || manager->HasMainChef()) {
        p->SetChefMode(false);
        onFinish.Invoke();
        co_return;
    }
    // Remembered before the manager hears of it: a run that ends in the frame it starts
    // already asks whether a player is cooking.
    playerAsChef_ = p;
    manager->SetPlayerChef(p);
    if (playerAsChef_ != p) co_return;  // released by that very run
    if (!manager->IsBusy()) {
        // Nothing to cook after all; do not hold the player at an idle station.
        DisablePlayerAsChef();
        co_return;
    }
    if (manager->SupportsCancellation())
        cancellationSequence_ = StartSequence("CheckCancellation", CheckCancellation(player));
}

Sequence PlayerChefManager::CheckCancellation(Ref<characters::Humanoid_Player> player) {
    for (;;) {
        ChefManagerBase* manager = Manager();
        if (!manager || !player) co_return;
        if (IsDragging(player.Get()) && manager->TryCancelRun()) {
            // This watch ends here; it must not be stopped from inside itself.
            cancellationSequence_ = {};
            DisablePlayerAsChef();
            co_return;
        }
        co_await NextFrame();
    }
}

void PlayerChefManager::ChefManagerFinishedEventHandler() {
    characters::Humanoid_Player* player = playerAsChef_.Get();
    CookingTable* table = cookingTable_.Get();
    if (!player || !table) return;
    if (!table->CanRun() || IsDragging(player)) DisablePlayerAsChef();
}

void PlayerChefManager::DisablePlayerAsChef() {
    StopSequence(cancellationSequence_);
    characters::Humanoid_Player* player = playerAsChef_.Get();
    if (!player) return;
    player->SetChefMode(false);
    if (ChefManagerBase* manager = Manager()) manager->SetPlayerChef(nullptr);
    playerAsChef_.Reset();
    pendingExit_ = true;
    onFinish.Invoke();
}

}  // namespace bistro::kitchen
