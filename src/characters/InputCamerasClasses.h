#pragma once
// Describes the joystick, camera and camera-helper classes (and the engine's camera and
// renderer kinds they use) to the reflection registry. Safe to call more than once.
namespace bistro::characters {

void RegisterInputCamerasClasses();

}  // namespace bistro::characters
