#pragma once
// A stir-fry pan: each ingredient goes to its own spot in the pan and the cook stirs them
// with the stirrer in its right hand while the pan's contents turn; the stirrer goes back to
// its place when the stirring stops.
#include <vector>

#include "characters/cameras/ObjectSpinner.h"
#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/stations/HandToolStation.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_StirFy : public HandToolStation {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_StirFy";

    // Ingredient i of a run always goes to holder i, so there is one per ingredient holder
    // of the table.
    std::vector<platform::Ref<items::GenericItemHolder>> itemHolders;
    platform::Ref<platform::SceneObject> stirrer;
    platform::Ref<platform::SceneObject> defaultStirrerPosition;
    platform::Ref<characters::ObjectSpinner> objectSpinner;

    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;

    void SetStir(characters::Humanoid* cook, bool on);
    void AlignStirrer(const platform::Transform* reference) { AlignTool(reference); }

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("itemHolders", &ChefManagerImpl_StirFy::itemHolders);
        b.Field("stirrer", &ChefManagerImpl_StirFy::stirrer);
        b.Field("defaultStirrerPosition", &ChefManagerImpl_StirFy::defaultStirrerPosition);
        b.Field("objectSpinner", &ChefManagerImpl_StirFy::objectSpinner);
        b.Rule("itemHolders", "must name at least one holder",
               [](const ChefManagerImpl_StirFy& s) { return !s.itemHolders.empty(); });
    }

protected:
    platform::SceneObject* Tool() const override { return stirrer.Get(); }
    platform::SceneObject* ToolRest() const override { return defaultStirrerPosition.Get(); }
    void SetToolAction(characters::Humanoid* cook, bool on) override { SetStir(cook, on); }
    // The stir plays at its own pace.
    bool PacesAction() const override { return false; }
};

}  // namespace bistro::kitchen
