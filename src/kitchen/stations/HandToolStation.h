#pragma once
// The main phase of a station whose cook works with a tool in its right hand (a knife, a
// stirrer, a torch): for the cooking time the cook plays the station's action and the tool
// follows the hand, after the frame's posing; at the end of the phase, or when it is cut
// short, the action stops and the tool goes back to its rest. A kind names the tool, its
// rest and what its action switches.
#include "characters/humanoids/Humanoid.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::kitchen {

class HandToolStation : public ChefManagerImpl {
public:
    // Run-time state: the main phase is under way, with this cook.
    bool isRunning = false;
    platform::Ref<characters::Humanoid> chef;

    bool RequiresChef() const override { return true; }
    platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                               Ingredients ingredients) override;
    void CancelRunMain() override;

    // Puts the tool at the reference's world pose.
    void AlignTool(const platform::Transform* reference);

    void LateUpdate() override;

protected:
    virtual platform::SceneObject* Tool() const = 0;
    virtual platform::SceneObject* ToolRest() const = 0;
    // Switches the cook's action (and the station's parts that go with it).
    virtual void SetToolAction(characters::Humanoid* cook, bool on) = 0;
    // Whether the action's animation is paced so that one cycle fills the cooking time.
    virtual bool PacesAction() const { return true; }

private:
    void PutToolBack();
};

}  // namespace bistro::kitchen
