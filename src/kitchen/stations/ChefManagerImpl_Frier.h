#pragma once
// A frier: the ingredients go into the pan and fry in smoke while the cook keeps its right
// hand on the pan's handle. The hand eases onto the handle when frying starts and off when
// it stops, through the inverse-kinematics pass of the cook's model.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/IKPassRelay.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::kitchen {

class ChefManagerImpl_Frier : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Frier";
    // How fast the hand's weight moves toward on or off, per second.
    static constexpr float kIKWeightRate = 4.0f;

    platform::Ref<items::GenericItemHolder> panItemHolder;
    platform::Ref<platform::SceneObject> panHandle;
    platform::Ref<platform::ParticleEffect> smokeParticle;
    platform::Ref<platform::Animator> animator;  // optional

    bool isRunning = false;
    float ikWeight = 0.0f;

    characters::Humanoid* Chef() const { return chef_.Get(); }
    // Moves the hand handler from the previous cook's model to this cook's.
    void SetChef(characters::Humanoid* cook);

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
        b.Field("panItemHolder", &ChefManagerImpl_Frier::panItemHolder);
        b.Field("panHandle", &ChefManagerImpl_Frier::panHandle);
        b.Field("smokeParticle", &ChefManagerImpl_Frier::smokeParticle);
        b.Field("animator", &ChefManagerImpl_Frier::animator);
        b.Rule("panItemHolder", "must name the pan's holder",
               [](const ChefManagerImpl_Frier& s) { return static_cast<bool>(s.panItemHolder); });
    }

private:
    void OnIKPass(int layer);

    platform::Ref<characters::Humanoid> chef_;
    platform::ListenId ikPass_;
};

}  // namespace bistro::kitchen
