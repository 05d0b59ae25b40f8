#pragma once
// Takes dirty plates in and washes them away in timed loads: the first plate to arrive while
// idle shuts the door for `duration` seconds, and everything in the rack when it opens again
// (plates that came during the wash and plates still flying in included) is gone.
#include "characters/cameras/ObjectShaker.h"
#include "kitchen/supply/DishWasherItemHolder.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::items {
class IItemHolder;
}  // namespace bistro::items

namespace bistro::kitchen {

class DishWasher : public platform::Component {
public:
    static constexpr const char* kClassName = "DishWasher";

    platform::Ref<DishWasherItemHolder> itemHolder;
    float duration = 2.0f;                           // seconds of one wash [Limit: >= 0]
    platform::Ref<platform::Animator> animator;      // the door: bool "Open"; may be empty
    platform::Ref<characters::ObjectShaker> shaker;  // may be empty

    items::IItemHolder* ItemHolder() const;
    bool IsWashing() const { return isWashing_; }
    // Shuts (true) or opens the door and starts or stops the shaking.
    void SetIsWashing(bool washing);
    // Starts a wash unless one is running.
    void TryWash();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstActivated() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &DishWasher::itemHolder);
        b.Field("duration", &DishWasher::duration);
        b.Field("animator", &DishWasher::animator);
        b.Field("shaker", &DishWasher::shaker);
        b.Method("TryWash", &DishWasher::TryWash);
        b.Rule("itemHolder", "must name the washer's rack",
               [](const DishWasher& w) { return static_cast<bool>(w.itemHolder); });
        b.Rule("duration", "must not be negative",
               [](const DishWasher& w) { return w.duration >= 0.0f; });
    }

private:
    platform::Sequence Wash();

    platform::SequenceHandle washSequence_;
    bool isWashing_ = false;
    bool wasFirstActivated_ = false;
};

}  // namespace bistro::kitchen
