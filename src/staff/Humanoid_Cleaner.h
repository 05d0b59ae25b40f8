#pragma once
// A worker that clears dirty plates: it waits at idlePosition for a seat of its own tables to
// be left dirty, collects seat after seat while its hands have room, and carries the load to
// the dish washer. The seats hand the plates over; the washer's rack takes them.
#include <vector>

#include "customers/DiningSeat.h"
#include "customers/DiningTable.h"
#include "kitchen/supply/DishWasher.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "staff/Humanoid_Staff.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::staff {

class Humanoid_Cleaner : public Humanoid_Staff {
public:
    static constexpr const char* kClassName = "Humanoid_Cleaner";
    // Its hands are limited by their own capacity only.
    static constexpr int kTaskCapacity = 1000;

    std::vector<platform::Ref<customers::DiningTable>> tables;
    platform::Ref<kitchen::DishWasher> dishWasher;  // none: the scene's, found when created

    kitchen::DishWasher* DishWasher() const { return dishWasher.Get(); }
    // The seat being cleared, or nullptr.
    customers::DiningSeat* TargetSeat() const { return targetSeat_.Get(); }

    void OnCreated() override;
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid_Staff::Describe(b);
        b.Field("tables", &Humanoid_Cleaner::tables);
        b.Field("idlePosition", &Humanoid_Staff::idlePosition);
        b.Field("itemHolder", &Humanoid_Staff::itemHolder);
        b.Field("dishWasher", &Humanoid_Cleaner::dishWasher);
    }

private:
    platform::Sequence WorkLoop();
    platform::Sequence Gather();
    platform::Sequence Collect();
    platform::Sequence DumpAtWasher();

    platform::Ref<customers::DiningSeat> targetSeat_;
    bool warnedNoWasher_ = false;
};

}  // namespace bistro::staff
