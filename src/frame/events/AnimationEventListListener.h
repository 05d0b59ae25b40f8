#pragma once
// Runs the call list at the index an animation event passes to OnAnimationEventInvoked;
// an index outside the array does nothing.
#include <vector>

#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class AnimationEventListListener : public platform::Component {
public:
    static constexpr const char* kClassName = "AnimationEventListListener";

    std::vector<platform::CallList<>> Listeners;

    void OnAnimationEventInvoked(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= Listeners.size()) return;
        Listeners[static_cast<std::size_t>(index)].Invoke();
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("Listeners", &AnimationEventListListener::Listeners);
        b.Method("OnAnimationEventInvoked", &AnimationEventListListener::OnAnimationEventInvoked);
    }
};

}  // namespace bistro::frame
