#pragma once
// Registers the presentation classes (sounds, the audio manager and players, vibration, the
// material, sprite and toast helpers) and the engine classes they are built on with the
// reflection registry, so that scene and asset files can name them. Safe to call more than once.
namespace bistro::presentation {

void RegisterPresentationClasses();

}  // namespace bistro::presentation
