#pragma once
// A worker that keeps cooking tables stocked: it picks a target (a table's ingredient holder
// with room, and the shelves that stock it), fetches no more than the holder has room for,
// and stands at the holder until its hands are empty. A load the holder will not take after
// `patience` seconds of standing goes into the nearest trash can.
//
// Targets are tried cyclically, starting after the one run last, so that every table gets
// its turn; a search that finds nothing runnable is repeated every 0.5 s while the porter
// idles at idlePosition.
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "kitchen/supply/TrashCan.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "staff/Humanoid_Staff.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::staff {

class Humanoid_Porter : public Humanoid_Staff {
public:
    static constexpr const char* kClassName = "Humanoid_Porter";

    struct PorterTarget {
        std::vector<platform::Ref<items::GenericItemHolder>>
            ingredientHolders;  // sources, in order
        platform::Ref<kitchen::CookingTableIngredientHolder> destinationIngredientHolder;

        template <class B>
        static void Describe(B& b) {
            b.Field("ingredientHolders", &PorterTarget::ingredientHolders);
            b.Field("destinationIngredientHolder", &PorterTarget::destinationIngredientHolder);
        }
    };

    std::vector<PorterTarget> targets;
    // seconds [Limit: >= 0]
    float patience = 5.0f;  // seconds of standing at the destination before trashing the load

    std::vector<PorterTarget>& Targets() { return targets; }
    // The target being run, or nullptr while searching.
    const PorterTarget* CurrentTarget() const { return CurrentTargetIn(targets); }
    // Every trash can of the scene when the porter was created, active or not.
    const std::vector<platform::Ref<kitchen::TrashCan>>& TrashCans() const { return trashCans_; }
    // Nearest by straight line (the first found on a tie), active cans before inactive ones;
    // nullptr without any.
    kitchen::TrashCan* NearestTrashCan() const;

    // The destination is active with room, and an active source holds an item.
    static bool IsRunnable(const PorterTarget& target);

    void OnCreated() override;
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid_Staff::Describe(b);
        b.Field("targets", &Humanoid_Porter::targets);
        b.Field("idlePosition", &Humanoid_Staff::idlePosition);
        b.Field("patience", &Humanoid_Porter::patience);
        b.Field("itemHolder", &Humanoid_Staff::itemHolder);
        b.Rule("patience", "must not be negative",
               [](const Humanoid_Porter& p) { return p.patience >= 0.0f; });
    }

protected:
    int TargetCount() const override { return static_cast<int>(targets.size()); }
    bool IsTargetRunnable(int index) const override {
        return IsRunnable(targets[static_cast<std::size_t>(index)]);
    }
    platform::Sequence RunTarget(int index) override;

private:
    platform::Sequence Fetch(platform::Ref<items::GenericItemHolder> source);
    platform::Sequence Dump(platform::Ref<kitchen::CookingTableIngredientHolder> destination);
    platform::Sequence Trash();
    void CollectTrashCans();

    std::vector<platform::Ref<kitchen::TrashCan>> trashCans_;
    bool warnedNoTrashCan_ = false;
};

}  // namespace bistro::staff
