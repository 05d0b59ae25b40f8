#include "staff/StaffClasses.h"

#include "platform/core/Reflection.h"
#include "staff/Humanoid_Staff.h"
#include "staff/StaffItemHolder.h"
#include "staff/StaffItemHolderTrigger.h"

namespace bistro::staff {

void RegisterStaffClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<StaffItemHolder>();
    r.AddComponent<StaffItemHolderTrigger>();
    r.AddComponent<Humanoid_Staff>();
}

}  // namespace bistro::staff
