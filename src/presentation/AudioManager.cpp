/*
 * Plays music and sound effects, with Instance() creating the manager on first use and keeping it
 * across scene loads. Music has one looping source that is muted by its preference. Effects are
 * checked against theirs before playing; 2D and following ones draw on two pools, sources on the
 * manager's own object and followers on child objects, which reuse what they can and grow when
 * nothing fits.
 */
#include "presentation/AudioManager.h"

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::VelmoAssets::Audio {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<AudioManager> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}

constexpr const char* kMusicIn3D = "Playing audio of type music in 3D is not supported";
}  // namespace

AudioManager& AudioManager::Instance() {
    Statics& s = S();
    if (AudioManager* m = s.instance.Get()) return *m;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    // Without an active scene the object is created in the survivor scene instead.
    SceneObject* o = (scene ? *scene : app.survivorScene()).CreateObject(kObjectName);
    app.KeepAcrossLoads(*o);
    AudioManager* m = o->AddComponent<AudioManager>();
    s.instance = Ref<AudioManager>(m);
    return *m;
}

bool AudioManager::IsMusicOn() {
    return frame::PlayerPrefsX::GetBool(kMusicKey, true);
}

void AudioManager::SetIsMusicOn(bool on) {
    frame::PlayerPrefsX::SetBool(kMusicKey, on);
    // Reads the stored reference rather than calling Instance(), so changing the setting does not
    // create a manager. One created later picks up the preference in OnCreated.
    if (AudioManager* m = S().instance.Get()) {
        if (AudioSource* music = m->musicSource.Get()) music->mute = !on;
    }
}

bool AudioManager::IsSFXOn() {
    return frame::PlayerPrefsX::GetBool(kSfxKey, true);
}

void AudioManager::SetIsSFXOn(bool on) {
    // No source is touched: effects already playing run on, and the new value counts from the next
    // play request.
    frame::PlayerPrefsX::SetBool(kSfxKey, on);
}

void AudioManager::OnCreated() {
    Statics& s = S();
    // The first manager to register stays the instance; a later one does not replace it.
    if (!s.instance) s.instance = Ref<AudioManager>(this);
    musicSource = Ref<AudioSource>(sceneObject().AddComponentWith<AudioSource>([](AudioSource& a) {
        a.loop = true;
        // Music that is off is muted, not refused: Play2D still starts the clip, so switching
        // music on only has to unmute it.
        a.mute = !IsMusicOn();
    }));
}

void AudioManager::OnDestroyed() {
    Statics& s = S();
    // Only the registered manager clears the reference, so destroying another one leaves the
    // instance in place.
    if (s.instance.Get() == this) s.instance.Reset();
}

void AudioManager::Play2D(AudioClip* clip, AudioTypeEnum type, float volume) {
    if (type == AudioTypeEnum::music) {
        AudioSource* music = musicSource.Get();
        if (!music) return;
        music->clip = clip;
        music->volume = volume;
        music->Play();
        return;
    }
    if (!IsSFXOn()) return;
    StaticSourceFor(volume).PlayOneShot(clip);
}

void AudioManager::PlayStatic3D(AudioClip* clip, AudioTypeEnum type, float volume,
                                glm::vec3 position) {
    if (type == AudioTypeEnum::music) {
        Log::Error("{}", kMusicIn3D);
        return;
    }
    if (!IsSFXOn()) return;
    AudioSource::PlayClipAtPoint(clip, position, volume);
}

void AudioManager::PlayFollowing3D(AudioClip* clip, AudioTypeEnum type, float volume,
                                   Transform* target) {
    if (type == AudioTypeEnum::music) {
        Log::Error("{}", kMusicIn3D);
        return;
    }
    // Tested before a follower is picked, so the pool does not grow while effects are off.
    if (!IsSFXOn()) return;
    FollowingAudioSource& follower = IdleFollowingSource();
    AudioSource* source = follower.Source();
    if (!source) return;
    source->volume = volume;
    source->PlayOneShot(clip);
    follower.SetFollowTarget(target);
}

AudioSource& AudioManager::StaticSourceFor(float volume) {
    // Dead references are removed first, as the loop uses each source without a null check.
    std::erase_if(staticSfxSources, [](const Ref<AudioSource>& r) { return !r; });
    AudioSource* found = nullptr;
    for (const auto& ref : staticSfxSources) {
        AudioSource* s = ref.Get();
        // Volume belongs to the source, so a busy one can be shared only at the same volume. If
        // the only source is playing at 0.5, another request at 0.5 joins it, while one at 0.8
        // gets a new source rather than changing the sound already playing.
        if (!s->IsPlaying() || s->volume == volume) {
            found = s;
            break;
        }
    }
    if (!found) {
        found = sceneObject().AddComponentWith<AudioSource>(
            [](AudioSource& a) { a.spatialBlend = 0.0f; });
        staticSfxSources.emplace_back(found);
    }
    found->volume = volume;
    return *found;
}

FollowingAudioSource& AudioManager::IdleFollowingSource() {
    std::erase_if(followingSfxSources, [](const Ref<FollowingAudioSource>& r) { return !r; });
    for (const auto& ref : followingSfxSources) {
        AudioSource* s = ref->Source();
        if (!s || !s->IsPlaying()) return *ref.Get();
    }
    // Parenting the new object to the manager's transform keeps followers within its hierarchy.
    SceneObject* child =
        sceneObject().scene().CreateObject(FollowingAudioSource::kObjectName, &transform());
    auto* follower = child->AddComponent<FollowingAudioSource>();
    followingSfxSources.emplace_back(follower);
    return *follower;
}

}  // namespace bistro::VelmoAssets::Audio
