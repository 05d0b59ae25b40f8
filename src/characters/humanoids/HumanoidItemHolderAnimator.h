#pragma once
// The hands pose while carrying: both hands reach for their targets with a weight that
// glides (critically damped, over transitionDuration) to 1 while the character's holder is
// active and holds an item, and to 0 otherwise. The goals are set in the worn model's
// inverse-kinematics pass, so they follow model swaps.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::items {
class HumanoidItemHolder;
}  // namespace bistro::items

namespace bistro::characters {

class HumanoidGraphic;
class HumanoidGraphicManager;
class HumanoidItemHolderAnimatorReference;
class IKPassRelay;

class HumanoidItemHolderAnimator : public platform::Component {
public:
    static constexpr const char* kClassName = "HumanoidItemHolderAnimator";

    platform::Ref<HumanoidItemHolderAnimatorReference> reference;
    float transitionDuration = 0.1f;  // seconds [Limit: >= 0]

    float weight = 0.0f;
    float targetWeight = 0.0f;
    float velocity = 0.0f;

    void UpdateTargetWeight();

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("reference", &HumanoidItemHolderAnimator::reference);
        b.Field("transitionDuration", &HumanoidItemHolderAnimator::transitionDuration);
        b.Rule("transitionDuration", "must be 0 or more",
               [](const HumanoidItemHolderAnimator& a) { return a.transitionDuration >= 0.0f; });
    }

private:
    void OnGraphicSet(HumanoidGraphic* graphic);
    void OnGraphicUnset(HumanoidGraphic* graphic);
    void OnIKPass(int layer);

    platform::Ref<items::HumanoidItemHolder> holder_;
    platform::Ref<HumanoidGraphicManager> manager_;
    platform::Ref<IKPassRelay> relay_;
    platform::ListenId ikPass_;
};

}  // namespace bistro::characters
