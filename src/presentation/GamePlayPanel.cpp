/*
 * Opens the panel on the game-start event and reports the screen rectangles of its visible images.
 */
#include "presentation/GamePlayPanel.h"

#include "frame/events/GameStartEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bistro::presentation {

std::vector<platform::UiRect> GamePlayPanel::DrawnRects() const {
    std::vector<platform::UiRect> rects;
    if (!sceneObject().activeInHierarchy()) return rects;
    for (const platform::Image* image : sceneObject().GetComponentsInChildren<platform::Image>()) {
        // An image with zero alpha is skipped, since it hides nothing on the screen.
        if (!image->isActiveAndEnabled() || image->color.a <= 0.0f) continue;
        if (auto placed = platform::PlaceObject(image->sceneObject()))
            rects.push_back(placed->rect);
    }
    return rects;
}

void GamePlayPanel::OnFirstActivated() {
    frame::GameStartEvent::Register(this, &GamePlayPanel::OnGameStarted);
    // Remembers whether the event existed at registration, so that OnDestroyed unregisters only in
    // that case.
    listening_ = frame::GameStartEvent::EventObject() != nullptr;
}

void GamePlayPanel::OnDestroyed() {
    if (listening_) frame::GameStartEvent::UnRegister(this, &GamePlayPanel::OnGameStarted);
    // This override replaces the base one, which must still run to clear the class's Instance().
    GameUIPanelSingletone<GamePlayPanel>::OnDestroyed();
}

}  // namespace bistro::presentation
