#pragma once
// A stand mixer, which needs no cook: the ingredients drop into the bowl and vanish into the
// batter, the mixer turns until the cooking time is up, and the dish comes out of the bowl.
#include <vector>

#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Handle.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Mixer : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Mixer";

    platform::Ref<items::GenericItemHolder> mixerItemHolder;
    platform::Ref<platform::Animator> mixerAnimator;
    platform::Ref<platform::SceneObject> mixerContent;  // the batter, shown while mixing

    bool RequiresChef() const override { return false; }
    platform::Sequence RunPrep(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunMain(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunFinish(ChefManagerBase* chefManager, Ingredients ingredients) override;
    void CancelRunMain() override;

    void SetMixerAnimate(bool on);
    float ToMixerDuration() const;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("mixerItemHolder", &ChefManagerImpl_Mixer::mixerItemHolder);
        b.Field("mixerAnimator", &ChefManagerImpl_Mixer::mixerAnimator);
        b.Field("mixerContent", &ChefManagerImpl_Mixer::mixerContent);
        b.Rule("mixerItemHolder", "must name the bowl's holder",
               [](const ChefManagerImpl_Mixer& s) { return static_cast<bool>(s.mixerItemHolder); });
    }
};

}  // namespace bistro::kitchen
