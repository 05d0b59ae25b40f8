#pragma once
// A pizza oven, which needs no cook: the toppings go in and vanish into the pizza, the oven
// works until the cooking time is up, and the pizza comes out.
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class ChefManagerImpl_PizzaMaker : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_PizzaMaker";

    platform::Ref<items::GenericItemHolder> ovenItemHolder;
    platform::Ref<platform::Animator> ovenAnimator;

    bool RequiresChef() const override { return false; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    float ToOvenDuration() const;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("ovenItemHolder", &ChefManagerImpl_PizzaMaker::ovenItemHolder);
        b.Field("ovenAnimator", &ChefManagerImpl_PizzaMaker::ovenAnimator);
        b.Rule("ovenItemHolder", "must name the oven's holder",
               [](const ChefManagerImpl_PizzaMaker& s) {
                   return static_cast<bool>(s.ovenItemHolder);
               });
    }
};

}  // namespace bistro::kitchen
