#pragma once
// Raised when the player taps to start; only its first raise after activation is delivered.
#include "frame/events/SimpleGameEvent.h"

namespace bistro::frame {

class GameStartEvent : public SimpleGameEvent<GameStartEvent> {
public:
    static constexpr const char* kClassName = "GameStartEvent";
    bool runOnce() const override { return true; }
};

}  // namespace bistro::frame
