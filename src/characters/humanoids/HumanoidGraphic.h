#pragma once
// One character model, pooled separately from the characters that wear it: its animator
// and the upper-chest bone that carrying hands are placed from.
#include "frame/scheduling/PooledComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

class IKPassRelay;

class HumanoidGraphic : public frame::PooledComponent {
public:
    static constexpr const char* kClassName = "HumanoidGraphic";

    // The model's animator; unset, the first one on the model (inactive parts included).
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SceneObject> upperChest;

    platform::Animator* GetAnimator();
    platform::Transform* UpperChest() const;
    // On the animator's object, made on the first request; nullptr without an animator.
    IKPassRelay* GetIKPassRelay();

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("animator", &HumanoidGraphic::animator);
        b.Field("upperChest", &HumanoidGraphic::upperChest);
    }

private:
    platform::Ref<IKPassRelay> relay_;
};

}  // namespace bistro::characters
