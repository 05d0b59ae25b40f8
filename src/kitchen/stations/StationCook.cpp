/*
 * Walks from a cook to its graphic manager, on to the graphic it wears, and from there to the
 * animator, the inverse-kinematics pass or a bone. A null at one step is passed on as a null
 * result, so calls can be chained without checks in between. Nothing is cached: each bone lookup
 * searches the model's tree again.
 */
#include "kitchen/stations/StationCook.h"

#include <string_view>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/IKPassRelay.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

using namespace bistro::platform;

namespace {

Transform* FindEndingWith(Transform& t, std::string_view bone) {
    const std::string& name = t.sceneObject().name();
    // The length test has to come first: for a name shorter than the bone, the unsigned
    // subtraction would wrap around and substr would throw. For "rig:RightHand" and "RightHand"
    // the sizes are 13 and 9, so the text from position 4 on is compared and matches.
    if (name.size() >= bone.size() &&
        std::string_view(name).substr(name.size() - bone.size()) == bone)
        return &t;
    for (Transform* child : t.children()) {
        // The first match ends the search, so a later sibling with the same ending is not reached.
        if (Transform* found = FindEndingWith(*child, bone)) return found;
    }
    return nullptr;
}

}  // namespace

characters::HumanoidGraphic* StationCook::GraphicOf(characters::Humanoid* cook) {
    characters::HumanoidGraphicManager* manager = cook ? cook->GetGraphicManager() : nullptr;
    return manager ? manager->GetHumanoidGraphic() : nullptr;
}

Animator* StationCook::AnimatorOf(characters::Humanoid* cook) {
    characters::HumanoidGraphic* graphic = GraphicOf(cook);
    return graphic ? graphic->GetAnimator() : nullptr;
}

characters::IKPassRelay* StationCook::IKPassRelayOf(characters::Humanoid* cook) {
    characters::HumanoidGraphic* graphic = GraphicOf(cook);
    return graphic ? graphic->GetIKPassRelay() : nullptr;
}

Transform* StationCook::FindBone(characters::Humanoid* cook, const char* bone) {
    characters::HumanoidGraphic* graphic = GraphicOf(cook);
    return graphic ? FindEndingWith(graphic->transform(), bone) : nullptr;
}

Transform* StationCook::RightHand(characters::Humanoid* cook) {
    return FindBone(cook, kRightHandBone);
}

Transform* StationCook::LeftHand(characters::Humanoid* cook) {
    return FindBone(cook, kLeftHandBone);
}

}  // namespace bistro::kitchen
