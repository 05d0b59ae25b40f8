#pragma once
// A sandwich press, which needs no cook and cannot be stopped: the ingredients go in, the
// press closes and opens again, and the sandwich inside flies to the dish holder. The whole
// show is the main phase, timed so that the sandwich lands as the cooking time ends.
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class ChefManagerImpl_SandwichMaker : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_SandwichMaker";

    platform::Ref<items::GenericItemHolder> sandwichMakerItemHolder;
    platform::Ref<platform::Animator> sandwichMakerAnimator;
    // The share of the press's action at which it opens on the finished sandwich.
    float sandwichMakerOpenPoint = 0.5f;  // fraction [Limit: 0..1]

    bool SupportsCancellation() const override { return false; }
    items::IItemHolder* RunItemHolder() const override { return sandwichMakerItemHolder.Get(); }
    bool RequiresChef() const override { return false; }
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("sandwichMakerItemHolder", &ChefManagerImpl_SandwichMaker::sandwichMakerItemHolder);
        b.Field("sandwichMakerAnimator", &ChefManagerImpl_SandwichMaker::sandwichMakerAnimator);
        b.Field("sandwichMakerOpenPoint", &ChefManagerImpl_SandwichMaker::sandwichMakerOpenPoint);
        b.Rule("sandwichMakerItemHolder", "must name the press's holder",
               [](const ChefManagerImpl_SandwichMaker& s) {
                   return static_cast<bool>(s.sandwichMakerItemHolder);
               });
        b.Rule("sandwichMakerOpenPoint", "must be between 0 and 1",
               [](const ChefManagerImpl_SandwichMaker& s) {
                   return s.sandwichMakerOpenPoint >= 0.0f && s.sandwichMakerOpenPoint <= 1.0f;
               });
    }
};

}  // namespace bistro::kitchen
