/*
 * Subscribes to the upgrade's event when the condition is unmet at creation, and undoes that on
 * destruction.
 */
#include "progression/Condition_Upgrade.h"

namespace bistro::progression {

void Condition_Upgrade::OnCreated() {
    // Without an upgrade there is no event to join.
    if (!upgradeInfo || ConditionMet()) return;
    upgradeInfo->Upgraded.Add(this, &Condition_Upgrade::OnUpgraded);
    listening_ = true;
}

void Condition_Upgrade::OnDestroyed() {
    if (listening_ && upgradeInfo) upgradeInfo->Upgraded.Remove(this, &Condition_Upgrade::OnUpgraded);
    listening_ = false;
}

}  // namespace bistro::progression
