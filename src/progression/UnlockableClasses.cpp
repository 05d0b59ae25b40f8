/*
 * Registers the pad, its condition and the full-sign keeper with the global registry. The audio
 * and navigation-agent helpers for pads are not added here, nor by RegisterProgressionClasses.
 */
#include "progression/UnlockableClasses.h"

#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/Reflection.h"
#include "progression/Condition_Unlockable.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableBasedItemHolderFullIndicatorManager.h"

namespace bistro::progression {

void RegisterUnlockableClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<Unlockable>();
    r.AddComponent<Condition_Unlockable>();
    r.AddComponent<progression::UnlockableBasedItemHolderFullIndicatorManager>();
}

}  // namespace bistro::progression
