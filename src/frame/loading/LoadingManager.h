#pragma once
// The scene-independent loading screen and the global "a load is in progress" flag.
// One instance per application survives scene loads; a second one destroys its own object.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace bistro::frame {

class LoadingManager : public platform::Component {
public:
    static constexpr const char* kClassName = "LoadingManager";

    // Root of the loading screen: hidden when created, shown while a load runs.
    platform::Ref<platform::SceneObject> content;
    // The progress bar; its fill is clamped to [0, 1].
    platform::Ref<platform::Image> fillImage;
    float fakeLoadStart = 0.0f;     // fill at which every load starts; fraction [Limit: 0..1]
    float fakeLoadEnd = 0.0f;       // fill up to which the timed phase runs; fraction [Limit: < 1]
    float fakeLoadDuration = 0.0f;  // seconds of the timed phase [Limit: >= 0]
    float maxSpeed = 0.0f;          // fill per second in the progress phase [Limit: > 0]

    static LoadingManager* Instance();
    // Through the loading screen when an instance exists, else a direct switch.
    static void Load(const std::string& sceneName);
    void LoadAsync(const std::string& sceneName);

    static bool IsLoading();
    static void SetIsLoading(bool value);
    static platform::Event<>& LoadingStarted();
    static platform::Event<>& LoadingFinished();

    float FillAmount() const;
    void SetFillAmount(float value);

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &LoadingManager::content);
        b.Field("fillImage", &LoadingManager::fillImage);
        b.Field("fakeLoadStart", &LoadingManager::fakeLoadStart);
        b.Field("fakeLoadEnd", &LoadingManager::fakeLoadEnd);
        b.Field("fakeLoadDuration", &LoadingManager::fakeLoadDuration);
        b.Field("maxSpeed", &LoadingManager::maxSpeed);
        b.Rule("fakeLoadEnd", "must be below 1",
               [](const LoadingManager& m) { return m.fakeLoadEnd < 1.0f; });
        b.Rule("fakeLoadDuration", "must not be negative",
               [](const LoadingManager& m) { return m.fakeLoadDuration >= 0.0f; });
        b.Rule("maxSpeed", "must be above 0, or the bar never reaches the end",
               [](const LoadingManager& m) { return m.maxSpeed > 0.0f; });
    }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    platform::Sequence LoadSequence(std::string sceneName);
    platform::SequenceHandle loadSequence_;
    float fallbackFill_ = 0.0f;
};

}  // namespace bistro::frame
