/*
 * Copies the camera's whole rotation, so the object stays parallel to the view plane rather than
 * pointing at the camera.
 */
#include "characters/cameras/CameraFacer.h"

#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

void CameraFacer::OnFirstActivated() {
    if (!camera) camera = Camera::main(app());
}

void CameraFacer::LateUpdate() {
    if (Camera* c = camera.Get()) transform().SetRotation(c->transform().rotation());
}

}  // namespace bistro::characters
