#include "frame/scheduling/DelayedActionSequence.h"

#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

void DelayedActionSequence::Run() {
    StopSequence(running_);
    running_ = StartSequence("RunAll", RunAll());
}

bool DelayedActionSequence::IsRunning() const {
    return app().sequences().IsRunning(running_);
}

Sequence DelayedActionSequence::RunAll() {
    // By index: an action may edit the list, and the loop must then see the list as it is.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].delay > 0.0f) {
            co_await WaitSeconds(actions[i].delay);
            if (i >= actions.size()) break;
        }
        actions[i].action.Invoke();
    }
}

}  // namespace bistro::frame
