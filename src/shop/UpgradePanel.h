#pragma once
// The interface panel that holds the upgrade screen; showing and hiding it needs nothing more.
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "presentation/GameUIPanel.h"

namespace bistro::shop {

class UpgradePanel : public presentation::GameUIPanel {
public:
    static constexpr const char* kClassName = "UpgradePanel";

    // The button that closes the screen, for whoever needs to press it (the autoplayer).
    platform::Ref<platform::Button> closeButton;

    template <class B>
    static void Describe(B& b) {
        presentation::GameUIPanel::Describe(b);
        b.Field("closeButton", &UpgradePanel::closeButton);
    }
};

}  // namespace bistro::shop
