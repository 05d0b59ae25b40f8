/*
 * Enters the humanoid, movement, graphic and player types into the global class registry. The call
 * chosen tells the registry what kind of type it gets: AddComponent, AddAsset or Record. No line
 * uses the result of another, and the function keeps no guard of its own, so repeated calls rest
 * on the registry accepting a type it already has.
 */
#include "characters/HumanoidClasses.h"

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidAnimator.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/HumanoidItemHolderAnimator.h"
#include "characters/humanoids/HumanoidItemHolderAnimatorReference.h"
#include "characters/humanoids/HumanoidTrigger.h"
#include "characters/humanoids/IKPassRelay.h"
#include "characters/humanoids/MovementSpeedUpgradeManager.h"
#include "characters/humanoids/Movement_Directional.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "characters/humanoids/WorkerMovementSpeedUpgradeManager.h"
#include "characters/player/HumanoidAnimatorPlayer.h"
#include "characters/player/Humanoid_Player.h"
#include "characters/player/ItemHolderVibrationManager.h"
#include "characters/player/PlayerItemHolder.h"
#include "characters/player/PlayerItemHolderTrigger.h"
#include "characters/player/PlayerRollerSkateManager.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "characters/player/PlayerTrigger.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::characters {

void RegisterHumanoidClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    r.AddComponent<Humanoid>();
    r.AddComponent<HumanoidTrigger>();
    // A plain record rather than a component, so it goes through Record; AddComponent would enter
    // it as the wrong kind.
    r.Record<AvoidancePriorityRange>();
    r.AddComponent<Movement_Directional>();
    r.AddComponent<Movement_NavMesh>();
    r.AddComponent<Movement_DirectionalNavMesh>();
    r.AddComponent<MovementSpeedUpgradeManager>();
    r.AddComponent<WorkerMovementSpeedUpgradeManager>();

    r.AddComponent<HumanoidAnimator>();
    r.AddComponent<HumanoidGraphic>();
    r.AddComponent<IKPassRelay>();
    r.AddComponent<HumanoidGraphicManager>();
    // These two are entered as assets, unlike the components around them, so a new type in this
    // group needs the call that fits its kind.
    r.AddAsset<HumanoidGraphicInfo>();
    r.AddAsset<ScriptableHumanoidGraphicInfoList>();
    r.AddComponent<HumanoidItemHolderAnimator>();
    r.AddComponent<HumanoidItemHolderAnimatorReference>();

    // The types from the player folder. StaffItemHolder is not among them:
    // RegisterCharactersClasses enters it, so a program that needs both sets has to call both
    // functions.
    r.AddComponent<Humanoid_Player>();
    r.AddComponent<PlayerItemHolder>();
    r.AddComponent<PlayerItemHolderTrigger>();
    r.AddComponent<PlayerTrigger>();
    r.AddComponent<PlayerSpeedBoost>();
    r.AddComponent<PlayerRollerSkateManager>();
    r.AddComponent<HumanoidAnimatorPlayer>();
    r.AddComponent<ItemHolderVibrationManager>();
}

}  // namespace bistro::characters
