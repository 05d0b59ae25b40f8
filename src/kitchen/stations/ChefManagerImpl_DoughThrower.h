#pragma once
// A dough thrower: the ingredients drop onto the counter and turn into a dough at once, which
// the cook throws and spins in the air until the cooking time is up; then it flies to the
// dish holder.
#include <vector>

#include "characters/cameras/ObjectSpinner.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class ChefManagerImpl_DoughThrower : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_DoughThrower";

    platform::Ref<items::GenericItemHolder> itemHolder;
    platform::Ref<characters::ObjectSpinner> objectSpinner;
    platform::Ref<platform::Animator> animator;

    // Made in preparation and kept across a cancellation, so an interrupted run hands over
    // the same dough.
    platform::Ref<items::IItem> dish;

    bool RequiresChef() const override { return true; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    float ToItemHolderDuration() const;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("itemHolder", &ChefManagerImpl_DoughThrower::itemHolder);
        b.Field("objectSpinner", &ChefManagerImpl_DoughThrower::objectSpinner);
        b.Field("animator", &ChefManagerImpl_DoughThrower::animator);
        b.Rule(
            "itemHolder", "must name the counter's holder",
            [](const ChefManagerImpl_DoughThrower& s) { return static_cast<bool>(s.itemHolder); });
    }

private:
    void StopThrowing();
};

}  // namespace bistro::kitchen
