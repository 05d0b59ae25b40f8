#include "kitchen/stations/StationClasses.h"

#include "platform/core/Reflection.h"

namespace bistro::kitchen {

void RegisterStationClasses() {
    [[maybe_unused]] platform::ClassRegistry& r = platform::ClassRegistry::Global();
}

}  // namespace bistro::kitchen
