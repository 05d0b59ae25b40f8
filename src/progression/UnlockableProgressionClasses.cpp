#include "progression/UnlockableProgressionClasses.h"

#include "platform/core/Reflection.h"

namespace bistro::progression {

void RegisterUnlockableProgressionClasses() {
    [[maybe_unused]] platform::ClassRegistry& r = platform::ClassRegistry::Global();
}

}  // namespace bistro::progression
