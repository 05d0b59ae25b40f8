#pragma once
// A pot, which needs no cook: the ingredients drop into the pot and vanish into the stew,
// the stew simmers until the cooking time is up, and the dish comes out of the pot.
#include "items/GenericItemHolder.h"
#include "kitchen/stations/VesselStation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Pot : public VesselStation {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Pot";

    platform::Ref<items::GenericItemHolder> potItemHolder;
    platform::Ref<platform::Animator> potAnimator;
    platform::Ref<platform::SceneObject> potContent;  // the stew, shown while cooking

    void SetPotAnimate(bool on) { SetVesselAnimate(on); }
    float ToPotDuration() const { return ToVesselDuration(); }

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("potItemHolder", &ChefManagerImpl_Pot::potItemHolder);
        b.Field("potAnimator", &ChefManagerImpl_Pot::potAnimator);
        b.Field("potContent", &ChefManagerImpl_Pot::potContent);
        b.Rule("potItemHolder", "must name the pot's holder",
               [](const ChefManagerImpl_Pot& s) { return static_cast<bool>(s.potItemHolder); });
    }

protected:
    items::GenericItemHolder* VesselHolder() const override { return potItemHolder.Get(); }
    platform::Animator* VesselAnimator() const override { return potAnimator.Get(); }
    platform::SceneObject* VesselContent() const override { return potContent.Get(); }
};

}  // namespace bistro::kitchen
