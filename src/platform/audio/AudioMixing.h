#pragma once
// Per-application bookkeeping behind the audio components: the sources that have sounds
// running, the listeners, and the objects PlayClipAtPoint made. Once a frame, after the late
// updates (so that sources moved there are heard where they ended up), it drops finished
// sounds, pushes changed gains (volume, mute, distance) to the output, and destroys the
// PlayClipAtPoint objects whose sound is over.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::platform {

class Application;
class AudioListener;
class AudioSource;
class SceneObject;

class AudioMixing {
public:
    static AudioMixing& Of(Application& app);

    void AddSounding(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    AudioListener* MainListener() const;
    // Destroyed once the source on it has stopped playing.
    void AddTemporary(SceneObject& object);

    // The once-a-frame pass; frames run it, tools that draw no frames may call it.
    void Refresh();

private:
    void EnsurePass();
    Sequence Pass();

    Application* app_ = nullptr;
    SequenceHandle pass_;
    std::vector<Ref<AudioSource>> sounding_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<SceneObject>> temporaries_;
};

}  // namespace bistro::platform
