#pragma once
// A trigger volume that hands a worker's or the cook's holder to its wired lists.
#include "items/ObjectTrigger.h"
#include "staff/StaffItemHolder.h"

namespace bistro::staff {

class StaffItemHolderTrigger : public items::ObjectTrigger<StaffItemHolder> {
public:
    static constexpr const char* kClassName = "StaffItemHolderTrigger";

    template <class B>
    static void Describe(B& b) {
        items::ObjectTrigger<StaffItemHolder>::Describe(b);
    }
};

}  // namespace bistro::staff
