#pragma once
// The run-wide player of ScriptableAudio sounds, made on first use on its own surviving
// object "_AudioManager". It owns one looping music source, a pool of flat effect sources
// and a pool of sources that follow moving objects, growing both on demand.
//
// The player's switches: music off mutes the music (it keeps running, silently, so that
// switching back resumes it); effects off makes later effect requests do nothing.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "presentation/FollowingAudioSource.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::VelmoAssets::Audio {

class AudioManager : public platform::Component {
public:
    static constexpr const char* kClassName = "AudioManager";
    static constexpr const char* kObjectName = "_AudioManager";
    static constexpr const char* kMusicKey = "MusicOn";
    static constexpr const char* kSfxKey = "SFXOn";

    platform::Ref<platform::AudioSource> musicSource;
    std::vector<platform::Ref<platform::AudioSource>> staticSfxSources;
    std::vector<platform::Ref<FollowingAudioSource>> followingSfxSources;

    // The manager, made on first use.
    static AudioManager& Instance();

    static bool IsMusicOn();  // stored, default on
    static void SetIsMusicOn(bool on);
    static bool IsSFXOn();  // stored, default on
    static void SetIsSFXOn(bool on);

    // Music replaces what the music source plays; an effect plays as a one-shot on a flat
    // source of the pool.
    void Play2D(platform::AudioClip* clip, AudioTypeEnum type, float volume);
    // Effects only: music cannot be positioned, which is logged as an error.
    void PlayStatic3D(platform::AudioClip* clip, AudioTypeEnum type, float volume,
                      glm::vec3 position);
    void PlayFollowing3D(platform::AudioClip* clip, AudioTypeEnum type, float volume,
                         platform::Transform* target);

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}

private:
    // A flat source for an effect at `volume`: one that is idle or already at that volume
    // (sources' volumes apply to every sound they play), else a new one.
    platform::AudioSource& StaticSourceFor(float volume);
    FollowingAudioSource& IdleFollowingSource();
};

}  // namespace bistro::VelmoAssets::Audio
