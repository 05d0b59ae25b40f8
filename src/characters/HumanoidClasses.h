#pragma once
// Describes the humanoid, movement and player classes to the reflection registry. Safe to
// call more than once.
namespace bistro::characters {

void RegisterHumanoidClasses();

}  // namespace bistro::characters
