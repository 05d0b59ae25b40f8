#include "characters/CharactersClasses.h"

#include "characters/HumanoidItemHolder.h"
#include "characters/HumanoidItemHolderTrigger.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::characters {

void RegisterCharactersClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<HumanoidItemHolder>();
    r.AddComponent<HumanoidItemHolderTrigger>();
}

}  // namespace bistro::characters
