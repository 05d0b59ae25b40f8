#pragma once
// A stove: the cook flips the ingredients in a smoking pan for the whole cooking time, and
// the dish comes out of the pan.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::kitchen {

class ChefManagerImpl_Stove : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Stove";

    platform::Ref<items::GenericItemHolder> panItemHolder;
    platform::Ref<platform::ParticleEffect> smokeParticle;
    platform::Ref<platform::Animator> ingredientAnimator;
    platform::Ref<platform::SceneObject> panHandle;  // kept for the designers; nothing reads it

    platform::Ref<characters::Humanoid> chef;  // the cook of the main phase

    items::IItemHolder* RunItemHolder() const override { return panItemHolder.Get(); }
    bool RequiresChef() const override { return true; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("panItemHolder", &ChefManagerImpl_Stove::panItemHolder);
        b.Field("smokeParticle", &ChefManagerImpl_Stove::smokeParticle);
        b.Field("ingredientAnimator", &ChefManagerImpl_Stove::ingredientAnimator);
        b.Field("panHandle", &ChefManagerImpl_Stove::panHandle);
        b.Rule("panItemHolder", "must name the pan's holder",
               [](const ChefManagerImpl_Stove& s) { return static_cast<bool>(s.panItemHolder); });
    }

private:
    void StopCooking();
};

}  // namespace bistro::kitchen
