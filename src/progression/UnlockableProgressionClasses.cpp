/*
 * Adds this folder's progression components to the global class registry, one AddComponent call
 * per type. A new component of this group needs its own line here, and its header included above,
 * before the registry can know it under its class.
 */
#include "progression/UnlockableProgressionClasses.h"

#include "platform/core/CallListCodec.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "progression/UnlockableAudioManager.h"
#include "progression/UnlockableNavigationAgentPreserver.h"
#include "progression/UnlockablePadDisplay.h"
#include "progression/UnlockableProgressionManager.h"
#include "progression/UnlockableUnlockedListener.h"

namespace bistro::progression {

void RegisterUnlockableProgressionClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<UnlockableProgressionManager>();
    r.AddComponent<UnlockableAudioManager>();
    r.AddComponent<UnlockableNavigationAgentPreserver>();
    r.AddComponent<UnlockableUnlockedListener>();
    r.AddComponent<UnlockablePadDisplay>();
}

}  // namespace bistro::progression
