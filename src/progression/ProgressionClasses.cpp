/*
 * Registers the upgrade pack and world upgrade assets, then the components that go with them.
 * Unlockable and Condition_Unlockable are not among them: RegisterUnlockableClasses adds those, so
 * both calls are needed for the full set.
 */
#include "progression/ProgressionClasses.h"

#include "platform/core/Reflection.h"
#include "progression/Condition_Upgrade.h"
#include "progression/UnlockableProgressionSaver.h"
#include "progression/UpgradePack.h"
#include "progression/WorldUpgradeData.h"

namespace bistro::progression {

void RegisterProgressionClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddAsset<UpgradePack>();
    r.AddAsset<WorldUpgradeData>();
    r.AddComponent<UpgradePackManager>();
    r.AddComponent<Condition_Upgrade>();
    r.AddComponent<UnlockableProgressionSaver>();
}

}  // namespace bistro::progression
