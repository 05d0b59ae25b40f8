/*
 * Counts open panels from the PanelUpdate calls that GameUIPanel makes, with the count and both
 * events held in one per-application state.
 */
#include "presentation/GameUIPanelsManager.h"

#include "platform/core/Application.h"
#include "presentation/GameUIPanel.h"

namespace bistro::presentation {

namespace {
struct Statics {
    int activePanels = 0;
    platform::Event<> onAnyPanelShow;
    platform::Event<> onAllPanelsHide;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}
}  // namespace

int GameUIPanelsManager::ActivePanels() {
    return S().activePanels;
}
platform::Event<>& GameUIPanelsManager::OnAnyPanelShow() {
    return S().onAnyPanelShow;
}
platform::Event<>& GameUIPanelsManager::OnAllPanelsHide() {
    return S().onAllPanelsHide;
}

// The panel must have changed its active flag before this call. With two panels opening and then
// closing, the count runs 0, 1, 2, 1, 0: the show event comes with the first open, the hide event
// with the last close.
void GameUIPanelsManager::PanelUpdate(const GameUIPanel* panel) {
    if (!panel || panel->IsPopup()) return;
    Statics& s = S();
    if (panel->IsActive()) {
        if (s.activePanels == 0) s.onAnyPanelShow.Raise();
        ++s.activePanels;
        return;
    }
    --s.activePanels;
    if (s.activePanels == 0) s.onAllPanelsHide.Raise();
}

}  // namespace bistro::presentation
