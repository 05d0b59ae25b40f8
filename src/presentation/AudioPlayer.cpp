/*
 * Keeps one current player per application and sends the static sound and mute calls to its audio
 * source. The mute flag lives in the stored preferences, and ApplyMute copies it to the source
 * both on creation and on each change, so a setting changed while no player exists still reaches
 * the next one.
 */
#include "presentation/AudioPlayer.h"

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<AudioPlayer> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

AudioPlayer* AudioPlayer::Instance() {
    return S().instance.Get();
}

bool AudioPlayer::SettingMute() {
    return frame::PlayerPrefsX::GetBool(kMuteKey, false);
}

void AudioPlayer::SetSettingMute(bool muted) {
    frame::PlayerPrefsX::SetBool(kMuteKey, muted);
    if (AudioPlayer* p = Instance()) p->ApplyMute();
}

void AudioPlayer::ChangeMute() {
    SetSettingMute(!SettingMute());
}

void AudioPlayer::Play(AudioClip* clip) {
    AudioPlayer* p = Instance();
    if (!p) return;
    if (AudioSource* s = p->audioSource.Get()) s->PlayOneShot(clip);
}

void AudioPlayer::Stop() {
    AudioPlayer* p = Instance();
    if (!p) return;
    if (AudioSource* s = p->audioSource.Get()) s->Stop();
}

void AudioPlayer::OnCreated() {
    ApplyMute();
    S().instance = Ref<AudioPlayer>(this);
}

void AudioPlayer::OnDestroyed() {
    Statics& s = S();
    // An older player destroyed after a newer one took over must not clear the newer reference.
    if (s.instance.Get() == this) s.instance.Reset();
}

void AudioPlayer::ApplyMute() {
    if (AudioSource* s = audioSource.Get()) s->mute = SettingMute();
}

}  // namespace bistro::presentation
