/*
 * Recomputes the object's position from its parent on each drawn frame, so a position written
 * elsewhere does not last; without a main camera or parent it stays put.
 */
#include "characters/cameras/CameraUpLift.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

using namespace bistro::platform;

void CameraUpLift::LateUpdate() {
    if (!app().drawsFrames()) return;
    const Camera* cam = Camera::main(app());
    Transform& t = transform();
    const Transform* parent = t.parent();
    if (!cam || !parent) return;
    t.SetPosition(parent->position() + cam->transform().up() * distance);
}

}  // namespace bistro::characters
