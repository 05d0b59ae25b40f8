#pragma once
// A torching station: the ingredients turn into the dish at once, which the cook then
// torches with the torch in its right hand; the flame burns only while torching, and the
// torch goes back to its place when it stops.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/stations/HandToolStation.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_Torcher : public HandToolStation {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_Torcher";

    platform::Ref<items::GenericItemHolder> itemHolder;  // only its first slot's pose is used
    platform::Ref<platform::SceneObject> torch;
    platform::Ref<platform::SceneObject> torchFlame;
    platform::Ref<platform::SceneObject> defaultTorchPosition;

    // Made in preparation and kept across a cancellation, so an interrupted run hands over
    // the same dish.
    platform::Ref<items::IItem> dish;

    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;

    void SetTorch(characters::Humanoid* cook, bool on);
    void AlignTorch(const platform::Transform* reference) { AlignTool(reference); }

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

protected:
    platform::SceneObject* Tool() const override { return torch.Get(); }
    platform::SceneObject* ToolRest() const override { return defaultTorchPosition.Get(); }
    void SetToolAction(characters::Humanoid* cook, bool on) override { SetTorch(cook, on); }
};

}  // namespace bistro::kitchen
