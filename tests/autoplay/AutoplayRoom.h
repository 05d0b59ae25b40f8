#pragma once
// The room the autoplayer's tests walk in: 12 x 12 m with a counter across the middle that
// leaves a way round at each end, the drag joystick and the cook.
#include <functional>
#include <glm/glm.hpp>

#include "characters/humanoids/HumanoidFixture.h"

namespace bistro::test {

struct AutoplayRoom {
    characters::DragInput* joystick = nullptr;
    characters::Humanoid_Player* cook = nullptr;
};

// The counter stands 8 m wide and 1 m deep at the centre; the cook starts at `cookAt`.
// `furnish` adds what else stands in the room before the navigation mesh is built.
inline AutoplayRoom BuildCounterRoom(HumanoidFixture& f, glm::vec3 cookAt,
                                     const std::function<void()>& furnish = {}) {
    f.Floor(12, 12);
    f.Obstacle("Counter", {0, 0, 0}, {8, 1, 1});
    if (furnish) furnish();
    f.Surface();
    AutoplayRoom room;
    room.joystick = f.Joystick();
    room.cook = f.Player(cookAt, 4.0f);
    return room;
}

}  // namespace bistro::test
