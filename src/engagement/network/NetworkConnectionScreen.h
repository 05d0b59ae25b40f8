#pragma once
// The no-connection screen: when the checker loses the connection it stops the game (time
// scale 0) behind a screen with a retry button, but only while the remote setting allows it
// and only for a player who has had at least its required number of sessions. Any change
// with a connection, or with the feature off, hides it and lets the game run again.
#include "engagement/network/NetworkConnectionChecker.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "presentation/UIScreen.h"
#include "services/remote/NetworkConnectionRemote.h"

namespace bistro::engagement {

class NetworkConnectionScreen final : public platform::Component {
public:
    static constexpr const char* kClassName = "NetworkConnectionScreen";
    // The least time the button shows its checking look after a press.
    static constexpr float kRetryLookSeconds = 1.0f;  // real seconds [Limit: >= 0]

    services::NetworkConnectionRemote* remote = nullptr;
    platform::Ref<platform::Button> retryButton;
    platform::Ref<platform::SceneObject> retryButtonDefaultContent;
    platform::Ref<platform::SceneObject> retryButtonCheckingContent;
    platform::Ref<NetworkConnectionChecker> networkConnectionChecker;
    platform::Ref<presentation::UIScreen> uiScreen;

    bool IsShown() const { return isShown_; }
    // Freezes or frees the game and shows or hides the screen to match.
    void SetIsShown(bool shown);

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &NetworkConnectionScreen::remote);
        b.Field("retryButton", &NetworkConnectionScreen::retryButton);
        b.Field("retryButtonDefaultContent", &NetworkConnectionScreen::retryButtonDefaultContent);
        b.Field("retryButtonCheckingContent", &NetworkConnectionScreen::retryButtonCheckingContent);
        b.Field("networkConnectionChecker", &NetworkConnectionScreen::networkConnectionChecker);
        b.Field("uiScreen", &NetworkConnectionScreen::uiScreen);
        b.Method("Retry", &NetworkConnectionScreen::Retry);
        b.Rule("networkConnectionChecker", "the screen needs its checker",
               [](const NetworkConnectionScreen& s) {
                   return static_cast<bool>(s.networkConnectionChecker);
               });
        b.Rule("uiScreen", "the screen needs its interface screen",
               [](const NetworkConnectionScreen& s) { return static_cast<bool>(s.uiScreen); });
    }

    // The retry button's action.
    void Retry();

private:
    void OnStateChanged();
    void OnScreenShown();
    void ShowCheckingLook(bool checking);
    platform::Sequence RetrySequence();

    bool isShown_ = false;
    platform::SequenceHandle retry_;
};

}  // namespace bistro::engagement
