/*
 * Plays a vibration and a sound when the player's item holder raises ItemAdded or ItemReleased.
 * The player is found at creation and its holder is connected at first activation. Chef mode is
 * tested at each event, not when connecting, so switching it needs no new connections.
 */
#include "characters/player/ItemHolderVibrationManager.h"

#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerItemHolder.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

void ItemHolderVibrationManager::OnCreated() {
    player_ = GetComponent<Humanoid_Player>();
}

void ItemHolderVibrationManager::OnFirstActivated() {
    Humanoid_Player* player = player_.Get();
    PlayerItemHolder* holder = player ? player->GetItemHolder() : nullptr;
    if (!holder) return;
    added_ = holder->ItemAdded.Connect([this] { Feedback(itemAddedVibration, itemAddedAudio); });
    released_ = holder->ItemReleased.Connect(
        [this] { Feedback(itemReleasedVibration, itemReleasedAudio); });
}

// The connected lambdas hold a raw this, so they must not outlive the component.
void ItemHolderVibrationManager::OnDestroyed() {
    added_.Reset();
    released_.Reset();
}

void ItemHolderVibrationManager::Feedback(presentation::VibrationProperties* vibration,
                                          VelmoAssets::Audio::ScriptableAudio* audio) {
    const Humanoid_Player* player = player_.Get();
    if (player && player->ChefMode()) return;
    // Vibration and sound are independent, so an empty field silences only its own half.
    if (vibration) vibration->Vibrate();
    if (audio) audio->Play2D();
}

}  // namespace bistro::characters
