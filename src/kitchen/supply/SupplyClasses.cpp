#include "kitchen/supply/SupplyClasses.h"

#include "platform/core/Reflection.h"

namespace bistro::kitchen {

void RegisterSupplyClasses() {
    [[maybe_unused]] platform::ClassRegistry& r = platform::ClassRegistry::Global();
}

}  // namespace bistro::kitchen
