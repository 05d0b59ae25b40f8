/*
 * Tracks which sources, listeners and one-shot objects one application has, and tends them from a
 * sequence that wakes at the end of each frame. Adding a source or a temporary object starts that
 * sequence unless it is running; listeners need no pass, since they are only looked up. Entries
 * are Refs, so something destroyed elsewhere reads as null and is dropped.
 */
#include "platform/audio/AudioMixing.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"

namespace bistro::platform {

AudioMixing& AudioMixing::Of(Application& app) {
    AudioMixing& m = app.State<AudioMixing>();
    m.app_ = &app;
    return m;
}

void AudioMixing::AddSounding(AudioSource& source) {
    for (const auto& s : sounding_) {
        if (s.Get() == &source) return;
    }
    sounding_.emplace_back(&source);
    EnsurePass();
}

void AudioMixing::AddListener(AudioListener& listener) {
    // Removing first keeps a listener listed once. One added again goes to the back, behind those
    // that MainListener will prefer.
    RemoveListener(listener);
    listeners_.emplace_back(&listener);
}

void AudioMixing::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& l) { return l.Get() == &listener || !l; });
}

AudioListener* AudioMixing::MainListener() const {
    for (const auto& l : listeners_) {
        if (AudioListener* p = l.Get(); p && p->isActiveAndEnabled()) return p;
    }
    return nullptr;
}

void AudioMixing::AddTemporary(SceneObject& object) {
    temporaries_.emplace_back(&object);
    EnsurePass();
}

void AudioMixing::EnsurePass() {
    // app_ stays null until Of has run, and no pass can start before that.
    if (app_ && !app_->sequences().IsRunning(pass_))
        pass_ = app_->sequences().Start(this, "Pass", Pass());
}

Sequence AudioMixing::Pass() {
    for (;;) {
        co_await EndOfFrame();
        Refresh();
    }
}

void AudioMixing::Refresh() {
    // Refresh may stop sources (and so change nothing here), but copying keeps it safe.
    std::vector<Ref<AudioSource>> sounding = sounding_;
    std::vector<Ref<AudioSource>> still;
    for (const auto& ref : sounding) {
        if (AudioSource* s = ref.Get(); s && s->Refresh()) still.push_back(ref);
    }
    // Sources that started sounding during the refresh stay listed.
    for (const auto& ref : sounding_) {
        if (ref && std::find(sounding.begin(), sounding.end(), ref) == sounding.end())
            still.push_back(ref);
    }
    sounding_ = std::move(still);

    std::erase_if(temporaries_, [this](const Ref<SceneObject>& ref) {
        SceneObject* o = ref.Get();
        if (!o) return true;
        AudioSource* s = o->GetComponent<AudioSource>();
        // An object that has lost its AudioSource counts as finished too and is destroyed.
        if (s && s->IsPlaying()) return false;
        app_->Destroy(o);
        return true;
    });
}

}  // namespace bistro::platform
