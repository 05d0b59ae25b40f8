#include "worlds/WorldsClasses.h"

#include "characters/player/Humanoid_Player.h"
#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShotScreens.h"
#include "platform/core/Transform.h"
#include "progression/Unlockable.h"
#include "worlds/NextWorldButton.h"
#include "worlds/PreviousWorldButton.h"
#include "worlds/ScriptableWorldMapScreen.h"
#include "worlds/WorldResetManager.h"
#include "worlds/WorldTrigger.h"

namespace bistro::worlds {

namespace {
// The travel point mid-drive: its pad is unlocked on the spot, the cook steps onto the point
// and boards, and the picture is taken while the vehicle is on its way.
bool OpenTravelDrive(platform::Application& app) {
    WorldTrigger* trigger = app.FindObjectOfType<WorldTrigger>(true);
    characters::Humanoid_Player* cook = app.FindObjectOfType<characters::Humanoid_Player>();
    if (!trigger || !cook) return false;
    if (!trigger->isActiveAndEnabled()) {
        if (auto* pad = trigger->sceneObject().GetComponentInParent<progression::Unlockable>(true);
            pad && !pad->IsUnlocked())
            pad->ForceUnlock();
        return false;
    }
    cook->transform().SetPosition(trigger->transform().position());
    trigger->Travel(cook);
    return trigger->IsTravelling();
}
}  // namespace

void RegisterWorldsClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddAsset<ScriptableWorldMapScreen>();
    r.AddComponent<WorldTrigger>();
    r.AddComponent<NextWorldButton>();
    r.AddComponent<PreviousWorldButton>();
    r.AddComponent<WorldResetManager>();
    platform::ShotScreens::Global().Add(
        {"travel-vehicle", "the travel point's vehicle driving off with the cook on board",
         OpenTravelDrive, 1.6f, nullptr});
}

}  // namespace bistro::worlds
