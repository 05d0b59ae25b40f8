/*
 * Puts the goal pointer's component type into the global class registry when it is called.
 */
#include "autoplay/AutoplayClasses.h"

#include "autoplay/GoalPointer.h"
#include "platform/core/Reflection.h"

namespace bistro::autoplay {

void RegisterAutoplayClasses() {
    platform::ClassRegistry::Global().AddComponent<GoalPointer>();
}

}  // namespace bistro::autoplay
