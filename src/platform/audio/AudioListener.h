#pragma once
// The ears of the scene, usually on the camera. The first enabled listener is the main one;
// positioned sources are attenuated by their distance from it (see AudioSource). Without a
// listener, positioned sources play at their full volume.
#include "platform/core/Component.h"

namespace bistro::platform {

class AudioListener : public Component {
public:
    static constexpr const char* kClassName = "AudioListener";

    // The first enabled listener of the current application, or nullptr.
    static AudioListener* Main();

    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::platform
