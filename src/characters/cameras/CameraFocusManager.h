#pragma once
// Camera visits: other parts of the game ask the camera to look at a target for a few
// seconds; the visits are queued and shown one after another, then the camera eases back to
// what it followed before. Sits beside the rig's CameraFollow.
//
// A run: onFocusStart; the follow's SmoothTime becomes smoothTime; each waiting visit in turn
// (target, framing, duration, then Finished and the previous target restored); then a wait of
// smoothTime while the camera travels back, after which SmoothTime eases back at 0.5 per
// second to its earlier value; onFocusFinish. Visits queued during the way back are shown by
// a new run that starts as soon as this one ends: nothing waits for another request.
#include <deque>
#include <memory>

#include "characters/cameras/CameraFollow.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/sequence/Sequence.h"

namespace bistro::characters {

class CameraFocusManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraFocusManager";

    struct FocusTarget {
        platform::Ref<platform::SceneObject> target;
        float duration = 0.0f;       // seconds of game time
        platform::Event<> Finished;  // the visit has ended (also when its target was gone)
    };

    // The framing while focusing (used when hasProperties; otherwise the default framing).
    bool hasProperties = false;
    CameraFollow::Properties properties;
    float smoothTime = 0.5f;  // seconds: the follow's SmoothTime while focusing [Limit: >= 0]
    platform::CallList<> onFocusStart;
    platform::CallList<> onFocusFinish;

    // Appends a visit; starts a run unless one is going. The returned entry's Finished is
    // raised when the visit ends.
    std::shared_ptr<FocusTarget> AddToQueue(platform::Transform* target, float duration);
    void AddToQueue(std::shared_ptr<FocusTarget> entry);
    // A visit still waiting has this target (the one being shown has left the queue).
    bool HasTarget(const platform::Transform* target) const;
    bool IsRunning() const { return isRunning_; }
    std::size_t QueuedCount() const { return targets_.size(); }
    CameraFollow* Follow() const { return follow_.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    // Stopping mid-run hands the camera back as it was before the run and ends the visit
    // being shown (its Finished is raised); waiting visits stay queued for the next enable.
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("hasProperties", &CameraFocusManager::hasProperties);
        b.Field("properties", &CameraFocusManager::properties);
        b.Field("smoothTime", &CameraFocusManager::smoothTime);
        b.Field("onFocusStart", &CameraFocusManager::onFocusStart);
        b.Field("onFocusFinish", &CameraFocusManager::onFocusFinish);
    }

private:
    void StartRunner();
    platform::Sequence Run();
    void Show(FocusTarget& entry);
    void EndShown();

    platform::Ref<CameraFollow> follow_;
    std::deque<std::shared_ptr<FocusTarget>> targets_;
    bool isRunning_ = false;
    platform::SequenceHandle runner_;

    // What the run replaced, for putting back.
    float rememberedSmoothTime_ = 0.0f;
    std::shared_ptr<FocusTarget> shown_;
    platform::Ref<platform::SceneObject> rememberedTarget_;
};

}  // namespace bistro::characters
