#pragma once
// A sound as a data asset: which clip, whether it is music or an effect, and how loud. It can
// be played flat, once at a point of the world, or following a moving object; each goes
// through the run-wide AudioManager, which honours the player's music and effect switches.
#include <glm/vec3.hpp>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::platform {
class AudioClip;
class Transform;
}  // namespace bistro::platform

namespace bistro::VelmoAssets::Audio {

enum class AudioTypeEnum { music = 0, sfx = 1 };

class ScriptableAudio : public platform::Asset {
public:
    AudioTypeEnum audioType = AudioTypeEnum::music;
    float volume = 1.0f;  // fraction [Limit: 0..1]

    virtual platform::AudioClip* GetAudioClip() = 0;

    void Play2D();
    // Once at the transform's current position; nothing without a transform.
    void PlayStatic3D(platform::Transform* at);
    void PlayStatic3D(glm::vec3 position);
    void PlayFollowing3D(platform::Transform* target);

    template <class B>
    static void Describe(B& b) {
        b.Field("audioType", &ScriptableAudio::audioType);
        b.Field("volume", &ScriptableAudio::volume);
        b.Rule("volume", "must be between 0 and 1",
               [](const ScriptableAudio& a) { return a.volume >= 0.0f && a.volume <= 1.0f; });
    }
};

}  // namespace bistro::VelmoAssets::Audio

namespace bistro::platform {
template <>
struct EnumNames<VelmoAssets::Audio::AudioTypeEnum> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, VelmoAssets::Audio::AudioTypeEnum>> Values() {
        return {{"music", VelmoAssets::Audio::AudioTypeEnum::music},
                {"sfx", VelmoAssets::Audio::AudioTypeEnum::sfx}};
    }
};
}  // namespace bistro::platform
