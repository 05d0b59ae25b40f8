/*
 * Mirrors a scene object's active state into its upgrade pack, which is an asset and so cannot
 * itself tell which object it belongs to or whether that is active.
 */
#include "progression/UpgradePack.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UpgradePackManager::OnCreated() {
    if (pack) pack->Target = platform::Ref<platform::SceneObject>(&sceneObject());
}

void UpgradePackManager::OnFirstActivated() {
    if (pack) pack->IsUnlocked = sceneObject().activeInHierarchy();
}

void UpgradePackManager::OnEnabled() {
    if (pack) pack->IsUnlocked = true;
}

void UpgradePackManager::OnDisabled() {
    if (pack) pack->IsUnlocked = false;
}

}  // namespace bistro::progression
