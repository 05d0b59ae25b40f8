#pragma once
// A fully positioned effect source that rides along with a moving object while its sound
// plays, then lets the object go. The audio manager keeps a pool of them.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::VelmoAssets::Audio {

class FollowingAudioSource : public platform::Component {
public:
    static constexpr const char* kClassName = "FollowingAudioSource";
    static constexpr const char* kObjectName = "_FollowingAudioSource";
    // Moves after the other late updates, so it is heard where its target ended the frame.
    static constexpr int kExecutionOrder = 10000;

    // The source on this object (added fully positioned when created if there is none).
    platform::AudioSource* Source() const { return source_.Get(); }

    platform::Transform* FollowTarget() const;
    // Null clears it.
    void SetFollowTarget(platform::Transform* target);
    bool HasFollowTarget() const { return hasFollowTarget_; }

    void OnCreated() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B&) {}

private:
    platform::Ref<platform::AudioSource> source_;
    platform::Ref<platform::SceneObject> target_;
    bool hasFollowTarget_ = false;
};

}  // namespace bistro::VelmoAssets::Audio
