#pragma once
// The count of open game panels (popups excluded), class-wide per application.
// OnAnyPanelShow comes when the first panel opens (before it is counted), OnAllPanelsHide
// when a hide brings the count back to 0.
#include "platform/core/Event.h"

namespace bistro::presentation {

class GameUIPanel;

class GameUIPanelsManager {
public:
    static int ActivePanels();
    static bool IsAnyPanelActive() { return ActivePanels() > 0; }
    static platform::Event<>& OnAnyPanelShow();
    static platform::Event<>& OnAllPanelsHide();

    // Counts a panel that has just opened (IsActive) or closed.
    static void PanelUpdate(const GameUIPanel* panel);
};

}  // namespace bistro::presentation
