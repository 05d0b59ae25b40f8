#pragma once
// The scene's events manager. It runs before every other component of its scene so that
// the simple events' class-wide slots are filled before anyone registers or raises.
#include <vector>

#include "frame/events/EventsManagerBase.h"

namespace bistro::frame {

class GameStartEvent;

class GameEventsManager : public EventsManagerBase<GameEventsManager> {
public:
    static constexpr const char* kClassName = "GameEventsManager";
    static constexpr int kExecutionOrder = -3000;

    GameStartEvent* gameStartEvent = nullptr;

    template <class B>
    static void Describe(B& b) {
        b.Field("gameStartEvent", &GameEventsManager::gameStartEvent);
    }

protected:
    std::vector<GameEventBase*> EventFields() const override;
};

}  // namespace bistro::frame
