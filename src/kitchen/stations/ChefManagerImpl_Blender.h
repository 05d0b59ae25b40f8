/*
 * Declares the blender's parts and the phases that use them. The jug's holder links them: prep
 * fills it, RunItemHolder reports it as the place where the run's items lie, and finish works from
 * it. Shaker and particle serve only the main phase.
 */
#pragma once
// A blender, which needs no cook: the ingredients drop into the jug, the jug shakes and
// sprays while it blends, and the drink comes out of the jug.
#include <vector>

#include "characters/cameras/ObjectShaker.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::kitchen {

class ChefManagerImpl_Blender : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Blender";

    // May stay unset: the blender then runs its full duration without shaking.
    platform::Ref<characters::ObjectShaker> blenderShaker;
    platform::Ref<items::GenericItemHolder> blenderItemHolder;
    platform::Ref<platform::ParticleEffect> particle;

    // Must stay the holder that RunPrep fills, or callers would look for the run's items in the
    // wrong place.
    items::IItemHolder* RunItemHolder() const override { return blenderItemHolder.Get(); }
    bool RequiresChef() const override { return false; }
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
        b.Field("blenderShaker", &ChefManagerImpl_Blender::blenderShaker);
        b.Field("blenderItemHolder", &ChefManagerImpl_Blender::blenderItemHolder);
        b.Field("particle", &ChefManagerImpl_Blender::particle);
        // Of the parts added here only the jug has a rule, as prep and finish both work on it.
        b.Rule("blenderItemHolder", "must name the jug's holder",
               [](const ChefManagerImpl_Blender& s) {
                   return static_cast<bool>(s.blenderItemHolder);
               });
    }

private:
    // Ends both effects; shared by the normal end of the main phase and by CancelRunMain.
    void StopBlending();
};

}  // namespace bistro::kitchen
