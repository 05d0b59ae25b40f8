/*
 * Scales a per-second rate by the frame's duration, so the turn doesn't depend on frame rate: a
 * rate of 90 over 0.5 s turns 45 degrees.
 */
#include "characters/cameras/ObjectSpinner.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void ObjectSpinner::Update() {
    const Time& time = app().time();
    const float dt = UseUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    transform().Rotate(Rotation * dt,
                       Space == SpaceEnum::World ? platform::Space::World : platform::Space::Self);
}

}  // namespace bistro::characters
