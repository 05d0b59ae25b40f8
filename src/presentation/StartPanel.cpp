/*
 * Hides the start panel, then raises the game-start event, to which GamePlayPanel responds by
 * showing itself.
 */
#include "presentation/StartPanel.h"

#include "frame/events/GameStartEvent.h"

namespace bistro::presentation {

void StartPanel::TapToStart() {
    Hide();
    frame::GameStartEvent::Invoke();
}

}  // namespace bistro::presentation
