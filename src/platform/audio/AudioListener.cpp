/*
 * Keeps each listener in its application's AudioMixing list while it is enabled. Main reads that
 * list for the current application, or gives nullptr when there is none.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixing.h"
#include "platform/core/Application.h"

namespace bistro::platform {

AudioListener* AudioListener::Main() {
    if (!Application::HasCurrent()) return nullptr;
    return AudioMixing::Of(Application::Current()).MainListener();
}

void AudioListener::OnEnabled() {
    AudioMixing::Of(app()).AddListener(*this);
}

void AudioListener::OnDisabled() {
    AudioMixing::Of(app()).RemoveListener(*this);
}

}  // namespace bistro::platform
