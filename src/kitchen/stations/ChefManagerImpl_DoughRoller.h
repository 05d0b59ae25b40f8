/*
 * Declares the station's stages and the references they share. The holder serves the whole run: it
 * receives the ingredients, determines the move time and gives the finished dish its starting
 * pose. The animator matters only while rolling, and the normal end and a cancellation switch it
 * off through the same private method.
 */
#pragma once
// A dough roller: the ingredients drop onto the roller and vanish into the dough, the cook
// rolls it out together with the machine, and the dish comes off the roller.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class ChefManagerImpl_DoughRoller : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_DoughRoller";

    platform::Ref<items::GenericItemHolder> rollerItemHolder;
    platform::Ref<platform::Animator> rollerAnimator;

    // Set at the start of RunMain and read by StopRolling. It is run state, so Describe does not
    // list it.
    platform::Ref<characters::Humanoid> chef;

    bool RequiresChef() const override { return true; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    // RunPrep waits this long and RunMain subtracts it, so both must keep using the same holder.
    float ToRollerDuration() const;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("rollerItemHolder", &ChefManagerImpl_DoughRoller::rollerItemHolder);
        b.Field("rollerAnimator", &ChefManagerImpl_DoughRoller::rollerAnimator);
        // Only the holder has a rule here; rollerAnimator is listed as a field without one.
        b.Rule("rollerItemHolder", "must name the roller's holder",
               [](const ChefManagerImpl_DoughRoller& s) {
                   return static_cast<bool>(s.rollerItemHolder);
               });
    }

private:
    void StopRolling();
};

}  // namespace bistro::kitchen
