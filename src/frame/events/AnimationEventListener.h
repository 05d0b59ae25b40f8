#pragma once
// Runs its call list when an animation event of its object calls OnAnimationEventInvoked().
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class AnimationEventListener : public platform::Component {
public:
    static constexpr const char* kClassName = "AnimationEventListener";

    platform::CallList<> Listener;

    void OnAnimationEventInvoked() { Listener.Invoke(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("Listener", &AnimationEventListener::Listener);
        b.Method("OnAnimationEventInvoked", &AnimationEventListener::OnAnimationEventInvoked);
    }
};

}  // namespace bistro::frame
