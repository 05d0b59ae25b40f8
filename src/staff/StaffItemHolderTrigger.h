#pragma once
// A trigger volume that hands a worker's or the cook's holder to its wired lists.
#include "characters/StaffItemHolder.h"
#include "items/ObjectTrigger.h"

namespace bistro::staff {

class StaffItemHolderTrigger : public items::ObjectTrigger<characters::StaffItemHolder> {
public:
    static constexpr const char* kClassName = "StaffItemHolderTrigger";

    template <class B>
    static void Describe(B& b) {
        items::ObjectTrigger<characters::StaffItemHolder>::Describe(b);
    }
};

}  // namespace bistro::staff
