/*
 * Adds the whole-number and fractional upgrade assets to the global class registry; their abstract
 * base classes are not registered.
 */
#include "frame/upgrades/FrameUpgradeClasses.h"

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "platform/core/Reflection.h"

namespace bistro::frame {

void RegisterFrameUpgradeClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddAsset<UpgradeInfo_Int>();
    r.AddAsset<UpgradeInfo_Float>();
}

}  // namespace bistro::frame
