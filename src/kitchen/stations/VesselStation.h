#pragma once
// The run of a station that cooks in a vessel and needs no cook (a mixer's bowl, a pot): the
// ingredients fly into the vessel's holder and vanish once they are in; the vessel then
// animates ("Animate") with its content shown for the rest of the cooking time; the dish
// comes out where the holder's first item sits. A kind names its vessel's parts.
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class VesselStation : public ChefManagerImpl {
public:
    bool RequiresChef() const override { return false; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    // The vessel's "Animate" and its content, on or off together.
    void SetVesselAnimate(bool on);
    // The flight time of an ingredient into the vessel (seconds).
    float ToVesselDuration() const;

    // Still until its first run.
    void OnFirstActivated() override;

protected:
    virtual items::GenericItemHolder* VesselHolder() const = 0;
    virtual platform::Animator* VesselAnimator() const = 0;
    virtual platform::SceneObject* VesselContent() const = 0;
};

}  // namespace bistro::kitchen
