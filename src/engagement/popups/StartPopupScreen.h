/*
 * Hands a scene's screen to its popup asset when this component is created. Until then the asset
 * has no screen from here, and without one it reports itself unavailable, so the popup list skips
 * it. Describe's two rules demand both links, though OnCreated also tolerates a missing popup.
 */
#pragma once
// Ties an interface screen of the scene to the StartPopup_Screen asset that opens it.
#include "engagement/popups/StartPopup_Screen.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "presentation/UIScreen.h"

namespace bistro::engagement {

class StartPopupScreen final : public platform::Component {
public:
    static constexpr const char* kClassName = "StartPopupScreen";

    StartPopup_Screen* popup = nullptr;
    platform::Ref<presentation::UIScreen> uiScreen;

    void OnCreated() override {
        // An empty uiScreen is passed on as null, which leaves the popup unavailable.
        if (popup) popup->SetScreen(uiScreen.Get());
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("popup", &StartPopupScreen::popup);
        b.Field("uiScreen", &StartPopupScreen::uiScreen);
        b.Rule("popup", "must name the popup asset that opens the screen",
               [](const StartPopupScreen& s) { return s.popup != nullptr; });
        b.Rule("uiScreen", "must name the screen the popup opens",
               [](const StartPopupScreen& s) { return static_cast<bool>(s.uiScreen); });
    }
};

}  // namespace bistro::engagement
