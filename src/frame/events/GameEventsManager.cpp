/*
 * Supplies the events manager's field list; an unassigned field gives a null entry.
 */
#include "frame/events/GameEventsManager.h"

#include "frame/events/GameStartEvent.h"

namespace bistro::frame {

std::vector<GameEventBase*> GameEventsManager::EventFields() const {
    return {gameStartEvent};
}

}  // namespace bistro::frame
