#pragma once
// A start popup that opens an interface screen of the scene. The screen's object carries a
// StartPopupScreen naming this asset, which hands the screen over when created; the popup is
// available while it has a screen and the player has had at least minSessionCount sessions
// (2: a welcome back, never at the very first start). It closes when its screen is hidden.
#include "engagement/popups/StartPopup.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "presentation/UIScreen.h"

namespace bistro::engagement {

class StartPopup_Screen final : public StartPopup {
public:
    static constexpr const char* kClassName = "StartPopup_Screen";

    int minSessionCount = 1;  // sessions, counting this one [Limit: >= 1]

    bool IsAvailable() override;
    void Open() override;

    // The screen this popup opens; called by the screen's StartPopupScreen.
    void SetScreen(presentation::UIScreen* screen);
    presentation::UIScreen* Screen() const { return screen_.Get(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("minSessionCount", &StartPopup_Screen::minSessionCount,
                platform::FieldRange{1, 1000000});
    }

private:
    void OnScreenHidden();

    platform::Ref<presentation::UIScreen> screen_;
    platform::EventConnection hidden_;
};

}  // namespace bistro::engagement
