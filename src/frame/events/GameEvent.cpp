/*
 * Puts the base's CanRaise gate in front of the listener list, so a refused raise reaches nobody.
 */
#include "frame/events/GameEvent.h"

namespace bistro::frame {

void GameEvent::Clear() {
    GameEventBase::Clear();
    listener.Clear();
}

void GameEvent::Raise() {
    if (CanRaise()) listener.Raise();
}

}  // namespace bistro::frame
