/*
 * Turns connection changes into a frozen or running game and a shown or hidden screen. The
 * checker's event leads to OnStateChanged, which decides, and then to SetIsShown, which applies. A
 * press of the button runs a separate sequence that asks the checker for a probe and changes only
 * the button's look; hiding the screen is left to the checker's event.
 */
#include "engagement/network/NetworkConnectionScreen.h"

#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Application.h"

namespace bistro::engagement {

using namespace bistro::platform;

void NetworkConnectionScreen::OnCreated() {
    app().KeepAcrossLoads(sceneObject());
    if (presentation::UIScreen* screen = uiScreen.Get())
        Listen(screen->onShow, &NetworkConnectionScreen::OnScreenShown);
    if (NetworkConnectionChecker* checker = networkConnectionChecker.Get())
        Listen(checker->NetworkConnectionStateChanged, &NetworkConnectionScreen::OnStateChanged);
    if (Button* button = retryButton.Get())
        Listen(button->onClick, &NetworkConnectionScreen::Retry);
}

void NetworkConnectionScreen::OnStateChanged() {
    const NetworkConnectionChecker* checker = networkConnectionChecker.Get();
    // A missing remote setting or checker counts as no reason to stop the game.
    if (!remote || !remote->Enabled() || !checker || checker->HasNetworkConnection()) {
        SetIsShown(false);
        return;
    }
    SetIsShown(frame::UserLifeTimeData::SessionCount() >= remote->RequiredSessionCount());
}

void NetworkConnectionScreen::SetIsShown(bool shown) {
    isShown_ = shown;
    app().time().timeScale = shown ? 0.0f : 1.0f;
    presentation::UIScreen* screen = uiScreen.Get();
    if (!screen) return;
    if (shown && !screen->IsShown()) screen->Show();
    if (!shown && screen->IsShown()) screen->Hide();
}

void NetworkConnectionScreen::OnScreenShown() {
    ShowCheckingLook(false);
}

void NetworkConnectionScreen::ShowCheckingLook(bool checking) {
    if (SceneObject* o = retryButtonDefaultContent.Get()) o->SetActive(!checking);
    if (SceneObject* o = retryButtonCheckingContent.Get()) o->SetActive(checking);
}

void NetworkConnectionScreen::Retry() {
    // A second press starts the checking look's least time again, while a probe already under way
    // is left to finish.
    StopSequence(retry_);
    retry_ = StartSequence("Retry", RetrySequence());
}

Sequence NetworkConnectionScreen::RetrySequence() {
    ShowCheckingLook(true);
    if (NetworkConnectionChecker* checker = networkConnectionChecker.Get();
        checker && !checker->IsChecking())
        checker->Check();
    // Game time would never pass here, because SetIsShown has set the time scale to 0.
    co_await WaitRealtime(kRetryLookSeconds);
    auto done = [this] {
        const NetworkConnectionChecker* checker = networkConnectionChecker.Get();
        return !checker || !checker->IsChecking();
    };
    co_await Until(done);
    ShowCheckingLook(false);
}

}  // namespace bistro::engagement
