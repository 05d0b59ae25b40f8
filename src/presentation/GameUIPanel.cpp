/*
 * Opens and closes a panel, with isActive_ guarding each change so that an open is counted once
 * and uncounted once.
 */
#include "presentation/GameUIPanel.h"

#include "presentation/GameUIPanelsManager.h"

namespace bistro::presentation {

void GameUIPanel::Show() {
    if (!sceneObject().activeInHierarchy() || isActive_) return;
    isActive_ = true;
    if (platform::SceneObject* c = content.Get()) c->SetActive(true);
    OnShow();
    OpenedEvent.Raise();
    GameUIPanelsManager::PanelUpdate(this);
}

void GameUIPanel::Hide() {
    if (!sceneObject().activeInHierarchy() || !isActive_) return;
    // Cleared before PanelUpdate, which reads IsActive to choose between counting up and down.
    isActive_ = false;
    GameUIPanelsManager::PanelUpdate(this);
    OnHide();
    ClosedEvent.Raise();
    if (platform::SceneObject* c = content.Get()) c->SetActive(false);
}

// An open panel is only uncounted here, without OnHide or ClosedEvent, and even if its object is
// inactive.
void GameUIPanel::OnDestroyed() {
    if (!isActive_) return;
    isActive_ = false;
    GameUIPanelsManager::PanelUpdate(this);
}

}  // namespace bistro::presentation
