#include "engagement/popups/StartPopup_Screen.h"

#include "frame/store/UserLifeTimeData.h"

namespace bistro::engagement {

void StartPopup_Screen::SetScreen(presentation::UIScreen* screen) {
    screen_ = platform::Ref<presentation::UIScreen>(screen);
}

bool StartPopup_Screen::IsAvailable() {
    return screen_ && frame::UserLifeTimeData::SessionCount() >= minSessionCount;
}

void StartPopup_Screen::Open() {
    presentation::UIScreen* screen = screen_.Get();
    if (!screen) {
        // Nothing to wait for: the list goes on rather than waiting for ever.
        InvokePopupClosed();
        return;
    }
    hidden_ = screen->onHide.Connect([this] { OnScreenHidden(); });
    screen->Show();
}

void StartPopup_Screen::OnScreenHidden() {
    hidden_ = {};
    InvokePopupClosed();
}

}  // namespace bistro::engagement
