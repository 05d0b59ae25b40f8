#include "engagement/popups/StartPopupManager.h"

#include "platform/core/Application.h"

namespace bistro::engagement {

using namespace bistro::platform;

namespace {
struct Statics {
    bool hasOpened = false;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

bool StartPopupManager::hasOpened() {
    return S().hasOpened;
}

void StartPopupManager::OnFirstActivated() {
    Statics& s = S();
    if (s.hasOpened) {
        Finished.Raise();
        return;
    }
    s.hasOpened = true;
    run_ = StartSequence("StartPopups", StartAfterTwoFrames());
}

void StartPopupManager::OpenPopups() {
    StopSequence(run_);
    run_ = StartSequence("StartPopups", RunPopups());
}

Sequence StartPopupManager::StartAfterTwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
    co_await RunPopups();
}

Sequence StartPopupManager::RunPopups() {
    // Copied: a designer call may change the list while a popup is open.
    const std::vector<StartPopup*> list = popups;
    for (StartPopup* popup : list) {
        if (!popup || !popup->IsAvailable()) continue;
        hasCurrentPopupClosed_ = false;
        // Lasts until this popup closes, or until the manager goes (its sequences stop and
        // the connection is released with it).
        ListenId closed = Listen(popup->PopupClosed, &StartPopupManager::OnPopupClosed);
        popup->Open();
        auto closedNow = [this] { return hasCurrentPopupClosed_; };
        co_await Until(closedNow);
        Unlisten(closed);
        co_await WaitSeconds(interval);
    }
    Finished.Raise();
}

}  // namespace bistro::engagement
