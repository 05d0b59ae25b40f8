/*
 * Hands a sound's clip, type and volume to the shared AudioManager, asking GetAudioClip afresh on
 * each call, so a subclass may vary the clip.
 */
#include "presentation/ScriptableAudio.h"

#include "platform/core/Transform.h"
#include "presentation/AudioManager.h"

namespace bistro::VelmoAssets::Audio {

void ScriptableAudio::Play2D() {
    AudioManager::Instance().Play2D(GetAudioClip(), audioType, volume);
}

// A null transform stops here, whereas PlayFollowing3D passes a null target on to the manager.
void ScriptableAudio::PlayStatic3D(platform::Transform* at) {
    if (at) PlayStatic3D(at->position());
}

void ScriptableAudio::PlayStatic3D(glm::vec3 position) {
    AudioManager::Instance().PlayStatic3D(GetAudioClip(), audioType, volume, position);
}

void ScriptableAudio::PlayFollowing3D(platform::Transform* target) {
    AudioManager::Instance().PlayFollowing3D(GetAudioClip(), audioType, volume, target);
}

}  // namespace bistro::VelmoAssets::Audio
