/*
 * Adds the frenzy manager and its effect component to the global class registry, so both are known
 * there.
 */
#include "frenzy/FrenzyClasses.h"

#include "frenzy/FrenzyManager.h"
#include "platform/core/Reflection.h"

namespace bistro::frenzy {

void RegisterFrenzyClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<FrenzyManager>();
    r.AddComponent<FrenzyEffectManager>();
}

}  // namespace bistro::frenzy
