/*
 * Hooks the panel to the game-start event, remembering whether there was an event object to listen
 * to.
 */
#include "presentation/GamePlayPanel.h"

#include "frame/events/GameStartEvent.h"

namespace bistro::presentation {

void GamePlayPanel::OnFirstActivated() {
    frame::GameStartEvent::Register(this, &GamePlayPanel::OnGameStarted);
    listening_ = frame::GameStartEvent::EventObject() != nullptr;
}

void GamePlayPanel::OnDestroyed() {
    if (listening_) frame::GameStartEvent::UnRegister(this, &GamePlayPanel::OnGameStarted);
    // The base call takes a still open panel out of the count and clears the instance.
    GameUIPanelSingletone<GamePlayPanel>::OnDestroyed();
}

}  // namespace bistro::presentation
