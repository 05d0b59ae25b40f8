#pragma once
// The short screen that covers the game while a rewarded ad is fetched for display. When no
// ad turns up within `timeout` it goes away by itself and the toast says so.
#include "ads/ToastManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::platform {
class SceneObject;
}

namespace bistro::ads {

class AdsLoadingScreenManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "AdsLoadingScreenManager";

    platform::Ref<platform::SceneObject> content;
    platform::Ref<ToastManager> toastManager;
    float timeout = 3.0f;  // game seconds [Limit: > 0]

    static AdsLoadingScreenManager* Instance();
    static void Show();
    static void Hide();

    bool isShowing() const { return isShowing_; }
    // What Show and Hide do on the instance.
    void ShowNow();
    void HideNow();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &AdsLoadingScreenManager::content);
        b.Field("toastManager", &AdsLoadingScreenManager::toastManager);
        b.Field("timeout", &AdsLoadingScreenManager::timeout, platform::FieldRange{0.1, 60});
    }

private:
    platform::Sequence TimeOut();
    void SetContentActive(bool active);

    bool isShowing_ = false;
    platform::SequenceHandle sequence_;
};

}  // namespace bistro::ads
