#pragma once
// A pot, which needs no cook: the ingredients drop into the pot and vanish into the stew,
// the stew simmers until the cooking time is up, and the dish comes out of the pot.
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Handle.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Pot : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Pot";

    platform::Ref<items::GenericItemHolder> potItemHolder;
    platform::Ref<platform::Animator> potAnimator;
    platform::Ref<platform::SceneObject> potContent;  // the stew, shown while cooking

    bool RequiresChef() const override { return false; }
    platform::Sequence RunPrep(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunMain(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunFinish(ChefManagerBase* chefManager, Ingredients ingredients) override;
    void CancelRunMain() override;

    void SetPotAnimate(bool on);
    float ToPotDuration() const;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("potItemHolder", &ChefManagerImpl_Pot::potItemHolder);
        b.Field("potAnimator", &ChefManagerImpl_Pot::potAnimator);
        b.Field("potContent", &ChefManagerImpl_Pot::potContent);
        b.Rule("potItemHolder", "must name the pot's holder",
               [](const ChefManagerImpl_Pot& s) { return static_cast<bool>(s.potItemHolder); });
    }
};

}  // namespace bistro::kitchen
