#pragma once
// The interface panel that holds the upgrade screen; showing and hiding it needs nothing more.
#include "platform/core/Describe.h"
#include "presentation/GameUIPanel.h"

namespace bistro::shop {

class UpgradePanel : public presentation::GameUIPanel {
public:
    static constexpr const char* kClassName = "UpgradePanel";

    template <class B>
    static void Describe(B& b) {
        presentation::GameUIPanel::Describe(b);
    }
};

}  // namespace bistro::shop
