#pragma once
// Where a carrying character's hands go: two transforms whose local poses are the hand
// targets in the space of the model's upper-chest bone.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::platform {
class SceneObject;
}  // namespace bistro::platform

namespace bistro::characters {

class HumanoidItemHolderAnimatorReference : public platform::Component {
public:
    static constexpr const char* kClassName = "HumanoidItemHolderAnimatorReference";

    platform::Ref<platform::SceneObject> RightHand;
    platform::Ref<platform::SceneObject> LeftHand;

    template <class B>
    static void Describe(B& b) {
        b.Field("RightHand", &HumanoidItemHolderAnimatorReference::RightHand);
        b.Field("LeftHand", &HumanoidItemHolderAnimatorReference::LeftHand);
    }
};

}  // namespace bistro::characters
