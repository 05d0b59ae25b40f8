#pragma once
// A rolling station: the ingredients vanish into the roll at once, the cook rolls it with the
// station's mat for the cooking time, and the dish appears where the roll lies.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Roll : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Roll";

    platform::Ref<platform::SceneObject> roller;  // where the dish appears
    platform::Ref<platform::Animator> animator;

    platform::Ref<characters::Humanoid> chef;

    bool RequiresChef() const override { return true; }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;
    void CancelRunMain() override;

    void SetRoll(characters::Humanoid* cook, bool on);

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("roller", &ChefManagerImpl_Roll::roller);
        b.Field("animator", &ChefManagerImpl_Roll::animator);
    }
};

}  // namespace bistro::kitchen
