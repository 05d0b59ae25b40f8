/*
 * Listens for purchases only if the upgrade is set and not yet bought.
 */
#include "progression/Condition_Upgrade.h"

namespace bistro::progression {

void Condition_Upgrade::OnCreated() {
    if (!upgradeInfo || ConditionMet()) return;
    Listen(upgradeInfo->Upgraded, &Condition_Upgrade::OnUpgraded);
}

}  // namespace bistro::progression
