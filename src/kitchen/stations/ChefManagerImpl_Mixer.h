#pragma once
// A stand mixer, which needs no cook: the ingredients drop into the bowl and vanish into the
// batter, the mixer turns until the cooking time is up, and the dish comes out of the bowl.
#include "items/GenericItemHolder.h"
#include "kitchen/stations/VesselStation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Mixer : public VesselStation {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Mixer";

    platform::Ref<items::GenericItemHolder> mixerItemHolder;
    platform::Ref<platform::Animator> mixerAnimator;
    platform::Ref<platform::SceneObject> mixerContent;  // the batter, shown while mixing

    void SetMixerAnimate(bool on) { SetVesselAnimate(on); }
    float ToMixerDuration() const { return ToVesselDuration(); }

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("mixerItemHolder", &ChefManagerImpl_Mixer::mixerItemHolder);
        b.Field("mixerAnimator", &ChefManagerImpl_Mixer::mixerAnimator);
        b.Field("mixerContent", &ChefManagerImpl_Mixer::mixerContent);
        b.Rule("mixerItemHolder", "must name the bowl's holder",
               [](const ChefManagerImpl_Mixer& s) { return static_cast<bool>(s.mixerItemHolder); });
    }

protected:
    items::GenericItemHolder* VesselHolder() const override { return mixerItemHolder.Get(); }
    platform::Animator* VesselAnimator() const override { return mixerAnimator.Get(); }
    platform::SceneObject* VesselContent() const override { return mixerContent.Get(); }
};

}  // namespace bistro::kitchen
