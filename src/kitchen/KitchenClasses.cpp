#include "kitchen/KitchenClasses.h"

#include "platform/core/Reflection.h"

namespace bistro::kitchen {

void RegisterKitchenClasses() {
    [[maybe_unused]] platform::ClassRegistry& r = platform::ClassRegistry::Global();
}

}  // namespace bistro::kitchen
