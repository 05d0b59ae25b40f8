/*
 * Resolves the model's animator, chest bone and pass relay on demand, caching the animator and the
 * relay. The relay lives on the animator's object, so it can only be found once the animator is.
 */
#include "characters/humanoids/HumanoidGraphic.h"

#include "characters/humanoids/IKPassRelay.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

Animator* HumanoidGraphic::GetAnimator() {
    if (Animator* a = animator.Get()) return a;
    Animator* found = sceneObject().GetComponentInChildren<Animator>(true);
    animator = found;
    return found;
}

Transform* HumanoidGraphic::UpperChest() const {
    SceneObject* bone = upperChest.Get();
    return bone ? &bone->transform() : nullptr;
}

IKPassRelay* HumanoidGraphic::GetIKPassRelay() {
    if (IKPassRelay* live = relay_.Get()) return live;
    Animator* a = GetAnimator();
    if (!a) return nullptr;
    IKPassRelay* relay = a->GetComponent<IKPassRelay>();
    // A relay already on the object is reused, so its listeners all share one.
    if (!relay) relay = a->sceneObject().AddComponent<IKPassRelay>();
    relay_ = relay;
    return relay;
}

}  // namespace bistro::characters
