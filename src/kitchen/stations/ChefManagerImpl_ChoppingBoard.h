/*
 * Fits a board and a knife into the general hand tool station. Prep and finish are defined here
 * around the board's holder, while the main phase is left to the base classes. These reach the
 * knife, its resting place and the cook's chopping animation through the protected overrides at
 * the end, so they need not know which tool is in use.
 */
#pragma once
// A chopping board: the ingredients go onto the board and the cook chops them with the knife
// in its right hand; the knife goes back to its place when the chopping stops.
#include "characters/humanoids/Humanoid.h"
#include "items/GenericItemHolder.h"
#include "kitchen/stations/HandToolStation.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class ChefManagerImpl_ChoppingBoard : public HandToolStation {
public:
    static constexpr const char* kClassName = "ChefManagerImpl_ChoppingBoard";

    platform::Ref<items::GenericItemHolder> boardItemHolder;
    platform::Ref<platform::SceneObject> knife;
    platform::Ref<platform::SceneObject> defaultKnifePosition;

    // The same holder that prep fills and finish works from; the three must stay in step.
    items::IItemHolder* RunItemHolder() const override { return boardItemHolder.Get(); }
    platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                 Ingredients ingredients) override;

    void SetChop(characters::Humanoid* cook, bool on);
    // Forwards to the inherited AlignTool under a name that fits this station.
    void AlignKnife(const platform::Transform* reference) { AlignTool(reference); }

    template <class B>
    static void Describe(B& b) {
        ChefManagerImpl::Describe(b);
        b.Field("boardItemHolder", &ChefManagerImpl_ChoppingBoard::boardItemHolder);
        b.Field("knife", &ChefManagerImpl_ChoppingBoard::knife);
        b.Field("defaultKnifePosition", &ChefManagerImpl_ChoppingBoard::defaultKnifePosition);
        // Only the holder has a rule; with no knife or resting place named, Tool and ToolRest
        // return null.
        b.Rule("boardItemHolder", "must name the board's holder",
               [](const ChefManagerImpl_ChoppingBoard& s) {
                   return static_cast<bool>(s.boardItemHolder);
               });
    }

protected:
    platform::SceneObject* Tool() const override { return knife.Get(); }
    platform::SceneObject* ToolRest() const override { return defaultKnifePosition.Get(); }
    // Goes through the public SetChop, so the base's calls and direct ones drive the same animator
    // flag.
    void SetToolAction(characters::Humanoid* cook, bool on) override { SetChop(cook, on); }
};

}  // namespace bistro::kitchen
