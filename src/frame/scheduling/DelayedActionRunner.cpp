/*
 * Copies the delay into each wait as it starts, so later edits affect only later runs.
 */
#include "frame/scheduling/DelayedActionRunner.h"

namespace bistro::frame {

using namespace bistro::platform;

void DelayedActionRunner::Run() {
    StartSequence("RunAfterDelay", RunAfterDelay(delay));
}

Sequence DelayedActionRunner::RunAfterDelay(float seconds) {
    co_await WaitSeconds(seconds);
    action.Invoke();
}

}  // namespace bistro::frame
