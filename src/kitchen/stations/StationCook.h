#pragma once
// What a station uses of the character cooking at it: the animator of the model it wears,
// the model's hand bones and its inverse-kinematics pass. Any of them may be missing (no
// cook, a cook without a model, a model without an animator or hand bones); callers then
// leave that part of the show out.
#include "platform/core/Transform.h"

namespace bistro::platform {
class Animator;
}  // namespace bistro::platform

namespace bistro::characters {
class Humanoid;
class HumanoidGraphic;
class IKPassRelay;
}  // namespace bistro::characters

namespace bistro::kitchen {

class StationCook {
public:
    // Hand bones are found by name in the worn model; a rig that prefixes its bone names
    // ("rig:RightHand") matches too.
    static constexpr const char* kRightHandBone = "RightHand";
    static constexpr const char* kLeftHandBone = "LeftHand";

    static characters::HumanoidGraphic* GraphicOf(characters::Humanoid* cook);
    static platform::Animator* AnimatorOf(characters::Humanoid* cook);
    static characters::IKPassRelay* IKPassRelayOf(characters::Humanoid* cook);
    static platform::Transform* RightHand(characters::Humanoid* cook);
    static platform::Transform* LeftHand(characters::Humanoid* cook);

    // The first bone of the model, depth first, whose name ends with `bone`.
    static platform::Transform* FindBone(characters::Humanoid* cook, const char* bone);
};

}  // namespace bistro::kitchen
