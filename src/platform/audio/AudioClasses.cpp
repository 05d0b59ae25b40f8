/*
 * Enters the audio clip asset and the source and listener components into the global class
 * registry, all in one call.
 */
#include "platform/audio/AudioClasses.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

void RegisterAudioClasses() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.AddAsset<AudioClip>();
    registry.AddComponent<AudioSource>();
    registry.AddComponent<AudioListener>();
}

}  // namespace bistro::platform
