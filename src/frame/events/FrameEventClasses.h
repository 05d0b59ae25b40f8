#pragma once
// Registers the game frame's event, value and store classes with the reflection registry,
// so that scene and asset files can name them. Safe to call more than once.
namespace bistro::frame {

void RegisterFrameEventClasses();

}  // namespace bistro::frame
