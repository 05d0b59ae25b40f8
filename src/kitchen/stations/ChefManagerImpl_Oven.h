#pragma once
// An oven: the cook takes the ingredients in both hands, puts them into the oven partway
// through its action, the oven bakes, and the dish comes out. A bake cannot be stopped, so a
// player cooking here stays until the dish is out.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::kitchen {

class ChefManagerImpl_Oven : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Oven";

    platform::Ref<platform::ParticleEffect> smokeParticle;
    platform::Ref<items::GenericItemHolder> ovenItemHolder;
    // Carried between the cook's hands while the cook holds the ingredients.
    platform::Ref<items::GenericItemHolder> humanoidItemHolder;
    // The share of the cook's action at which the ingredients go into the oven.
    float transferToOvenPoint = 0.5f;            // fraction [Limit: 0..1]
    platform::Ref<platform::Animator> animator;  // optional

    bool isRunning = false;
    platform::Ref<characters::Humanoid> chef;

    bool SupportsCancellation() const override { return false; }
    bool RequiresChef() const override { return true; }
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;

    float ToOvenDuration() const;

    // The carried holder follows the hands once they have been posed for the frame.
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("smokeParticle", &ChefManagerImpl_Oven::smokeParticle);
        b.Field("ovenItemHolder", &ChefManagerImpl_Oven::ovenItemHolder);
        b.Field("humanoidItemHolder", &ChefManagerImpl_Oven::humanoidItemHolder);
        b.Field("transferToOvenPoint", &ChefManagerImpl_Oven::transferToOvenPoint);
        b.Field("animator", &ChefManagerImpl_Oven::animator);
        b.Rule("ovenItemHolder", "must name the oven's holder",
               [](const ChefManagerImpl_Oven& s) { return static_cast<bool>(s.ovenItemHolder); });
        b.Rule(
            "humanoidItemHolder", "must name the holder between the cook's hands",
            [](const ChefManagerImpl_Oven& s) { return static_cast<bool>(s.humanoidItemHolder); });
        b.Rule("transferToOvenPoint", "must be between 0 and 1", [](const ChefManagerImpl_Oven& s) {
            return s.transferToOvenPoint >= 0.0f && s.transferToOvenPoint <= 1.0f;
        });
    }
};

}  // namespace bistro::kitchen
