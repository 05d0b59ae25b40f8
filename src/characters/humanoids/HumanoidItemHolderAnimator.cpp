/*
 * Three steps bring the hands to a carried item. Changes in the item holder choose a target weight
 * of 0 or 1, the per-frame update glides the actual weight toward it, and the worn model's
 * inverse-kinematics pass applies that weight to both hand goals. The subscription to that pass
 * moves with the model, while the weight lives here and so carries over a swap.
 */
#include "characters/humanoids/HumanoidItemHolderAnimator.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/HumanoidItemHolderAnimatorReference.h"
#include "characters/humanoids/IKPassRelay.h"
#include "items/HumanoidItemHolder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::characters {

using namespace bistro::platform;

void HumanoidItemHolderAnimator::OnCreated() {
    holder_ = GetComponent<items::HumanoidItemHolder>();
    manager_ = GetComponent<HumanoidGraphicManager>();
    if (items::HumanoidItemHolder* h = holder_.Get()) {
        Listen(h->ItemAdded, &HumanoidItemHolderAnimator::UpdateTargetWeight);
        Listen(h->ItemReleased, &HumanoidItemHolderAnimator::UpdateTargetWeight);
        Listen(h->IsActiveChanged, &HumanoidItemHolderAnimator::UpdateTargetWeight);
    }
    if (HumanoidGraphicManager* m = manager_.Get()) {
        Listen(m->Set, &HumanoidItemHolderAnimator::OnGraphicSet);
        Listen(m->Unset, &HumanoidItemHolderAnimator::OnGraphicUnset);
        // A model worn before this point will raise no Set for this listener, so it is hooked up
        // by hand.
        if (HumanoidGraphic* g = m->GetHumanoidGraphic()) OnGraphicSet(g);
    }
    // Items may already be held, and no event will report those.
    UpdateTargetWeight();
}

void HumanoidItemHolderAnimator::UpdateTargetWeight() {
    items::HumanoidItemHolder* h = holder_.Get();
    // Holding two usable items with the holder inactive still gives 0.
    targetWeight = h && h->IsActive() && h->UsableItemCount() > 0 ? 1.0f : 0.0f;
}

void HumanoidItemHolderAnimator::OnGraphicSet(HumanoidGraphic* graphic) {
    IKPassRelay* relay = graphic ? graphic->GetIKPassRelay() : nullptr;
    // Subscribing again to the same relay is skipped, so one pass never places the hands twice for
    // one model.
    if (!relay || relay == relay_.Get()) return;
    Unlisten(ikPass_);
    ikPass_ = Listen(relay->IKPass, &HumanoidItemHolderAnimator::OnIKPass);
    relay_ = relay;
}

void HumanoidItemHolderAnimator::OnGraphicUnset(HumanoidGraphic* graphic) {
    IKPassRelay* relay = relay_.Get();
    // Only the model being listened to may end the subscription; another one leaving changes
    // nothing.
    if (!relay || !graphic || graphic->GetIKPassRelay() != relay) return;
    Unlisten(ikPass_);
    relay_.Reset();
}

void HumanoidItemHolderAnimator::Update() {
    // The velocity is kept between frames, so a target that flips halfway bends the glide instead
    // of restarting it.
    weight = Smoothing::SmoothDamp(weight, targetWeight, velocity, transitionDuration,
                                   Smoothing::kNoSpeedLimit, app().time().deltaTime);
}

void HumanoidItemHolderAnimator::OnIKPass(int /*layer*/) {
    HumanoidGraphicManager* m = manager_.Get();
    HumanoidGraphic* graphic = m ? m->GetHumanoidGraphic() : nullptr;
    Animator* animator = graphic ? graphic->GetAnimator() : nullptr;
    Transform* chest = graphic ? graphic->UpperChest() : nullptr;
    const HumanoidItemHolderAnimatorReference* hands = reference.Get();
    if (!animator || !chest || !hands) return;
    auto place = [&](AvatarIKGoal goal, const Ref<SceneObject>& target) {
        const SceneObject* hand = target.Get();
        if (!hand) return;
        const Transform& t = hand->transform();
        // The target's local pose is read as if the chest were its parent, whatever its real
        // parent is. With an unrotated, unscaled chest at (0, 1, 0), a local position of (0.2, 0,
        // 0.3) gives a goal at (0.2, 1, 0.3).
        animator->SetIKPosition(goal, chest->TransformPoint(t.localPosition()));
        animator->SetIKRotation(goal, chest->rotation() * t.localRotation());
        animator->SetIKPositionWeight(goal, weight);
        animator->SetIKRotationWeight(goal, weight);
    };
    place(AvatarIKGoal::RightHand, hands->RightHand);
    place(AvatarIKGoal::LeftHand, hands->LeftHand);
}

}  // namespace bistro::characters
