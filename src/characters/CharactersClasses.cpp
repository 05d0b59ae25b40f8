/*
 * Registers StaffItemHolder with the global class registry as a component; its description is the
 * one it takes over from HumanoidItemHolder.
 */
#include "characters/CharactersClasses.h"

#include "characters/StaffItemHolder.h"
#include "items/HumanoidItemHolder.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::characters {

void RegisterCharactersClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<StaffItemHolder>();
}

}  // namespace bistro::characters
