#pragma once
// A worker that carries finished dishes from cooking tables to the serving table of each
// dish: it takes no more than the serving table has room for, and waits at a full serving
// table until customers make room.
//
// Targets are tried cyclically, starting after the one run last; a search that finds nothing
// runnable is repeated every 0.5 s while the shelver idles at idlePosition.
#include <vector>

#include "customers/DishTable.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "staff/Humanoid_Staff.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::staff {

class Humanoid_Shelver : public Humanoid_Staff {
public:
    static constexpr const char* kClassName = "Humanoid_Shelver";

    struct ShelverTarget {
        platform::Ref<kitchen::CookingTable> cookingTable;
        platform::Ref<customers::DishTable> dishTable;

        template <class B>
        static void Describe(B& b) {
            b.Field("cookingTable", &ShelverTarget::cookingTable);
            b.Field("dishTable", &ShelverTarget::dishTable);
        }
    };

    std::vector<ShelverTarget> targets;

    std::vector<ShelverTarget>& Targets() { return targets; }
    // The target being run, or nullptr while searching.
    const ShelverTarget* CurrentTarget() const { return CurrentTargetIn(targets); }

    // Both tables are active, the serving table has room and the cooking table has a dish.
    static bool IsRunnable(const ShelverTarget& target);

    void OnCreated() override;
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid_Staff::Describe(b);
        b.Field("targets", &Humanoid_Shelver::targets);
        b.Field("idlePosition", &Humanoid_Staff::idlePosition);
        b.Field("itemHolder", &Humanoid_Staff::itemHolder);
    }

protected:
    int TargetCount() const override { return static_cast<int>(targets.size()); }
    bool IsTargetRunnable(int index) const override {
        return IsRunnable(targets[static_cast<std::size_t>(index)]);
    }
    platform::Sequence RunTarget(int index) override;
};

}  // namespace bistro::staff
