/*
 * Adds up frame time until the drawn period is over, then invokes the action and draws the next
 * period.
 */
#include "frame/scheduling/ActionRepeater.h"

#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

void ActionRepeater::RunAction() {
    action.Invoke();
}

void ActionRepeater::OnFirstActivated() {
    timer -= offset;
    duration = DrawDuration();
}

void ActionRepeater::Update() {
    const Time& t = app().time();
    timer += useUncaledTime ? t.unscaledDeltaTime : t.deltaTime;
    if (timer >= duration) {
        action.Invoke();
        // Time past the end is dropped: a 2.5 s frame in a 1 s period runs the action once.
        timer = 0.0f;
        duration = DrawDuration();
    }
}

float ActionRepeater::DrawDuration() {
    return app().random().Range(durationRange.x, durationRange.y);
}

}  // namespace bistro::frame
