/*
 * Hands the player's graphic manager a new model once, at first activation, using the player found
 * at creation. The model is the HumanoidGraphic on the template of the assigned info asset. If the
 * player, its manager, the asset or the template is missing, the current model stays.
 */
#include "characters/player/PlayerRollerSkateManager.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/player/Humanoid_Player.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

void PlayerRollerSkateManager::OnCreated() {
    player_ = GetComponent<Humanoid_Player>();
}

void PlayerRollerSkateManager::OnFirstActivated() {
    Humanoid_Player* player = player_.Get();
    HumanoidGraphicManager* manager = player ? player->GetGraphicManager() : nullptr;
    HumanoidGraphic* model = rollerSkateGraphicInfo ? rollerSkateGraphicInfo->Template() : nullptr;
    if (!manager || !model) return;
    // Placed and activated by the manager.
    if (auto* skater = model->Get<HumanoidGraphic>(false)) manager->SetHumanoidGraphic(skater);
}

}  // namespace bistro::characters
