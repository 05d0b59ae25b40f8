#pragma once
// Registers the audio components and the clip asset with the reflection registry, so that
// scene and asset files can name them. Safe to call more than once.
namespace bistro::platform {

void RegisterAudioClasses();

}  // namespace bistro::platform
