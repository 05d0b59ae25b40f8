#pragma once
// A torching station: the ingredients turn into the dish at once, which the cook then
// torches with the torch in its right hand; the flame burns only while torching, and the
// torch goes back to its place when it stops.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/core/Handle.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Torcher : public ChefManagerImpl {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Torcher";

    platform::Ref<items::GenericItemHolder> itemHolder;  // only its first slot's pose is used
    platform::Ref<platform::SceneObject> torch;
    platform::Ref<platform::SceneObject> torchFlame;
    platform::Ref<platform::SceneObject> defaultTorchPosition;

    bool isRunning = false;
    // Made in preparation and kept across a cancellation, so an interrupted run hands over
    // the same dish.
    platform::Ref<items::IItem> dish;
    platform::Ref<characters::Humanoid> chef;

    bool RequiresChef() const override { return true; }
    platform::Sequence RunPrep(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunMain(ChefManagerBase* chefManager, Ingredients ingredients) override;
    platform::Sequence RunFinish(ChefManagerBase* chefManager, Ingredients ingredients) override;
    void CancelRunMain() override;

    void SetTorch(characters::Humanoid* cook, bool on);
    void AlignTorch(const platform::Transform* reference);

    // The torch follows the hand once the hand has been posed for the frame.
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("itemHolder", &ChefManagerImpl_Torcher::itemHolder);
        b.Field("torch", &ChefManagerImpl_Torcher::torch);
        b.Field("torchFlame", &ChefManagerImpl_Torcher::torchFlame);
        b.Field("defaultTorchPosition", &ChefManagerImpl_Torcher::defaultTorchPosition);
        b.Rule("itemHolder", "must name the holder where the dish appears",
               [](const ChefManagerImpl_Torcher& s) { return static_cast<bool>(s.itemHolder); });
    }

private:
    void PutTorchBack();
};

}  // namespace bistro::kitchen
