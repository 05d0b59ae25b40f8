#pragma once
// A second drag joystick for components that want raw drag events: a dead zone, a maximum
// radius (both fractions of the screen's smaller side, fixed when created) and an anchor
// that may trail the finger. Once a drag leaves the dead zone it keeps reporting until
// release, repeating the last non-zero direction while the finger rests on the anchor.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::characters {

class InputManager : public platform::Component {
public:
    static constexpr const char* kClassName = "InputManager";
    static constexpr int kExecutionOrder = -1000;

    float dragMin = 0.02f;  // dead zone, fraction of the smaller screen side [Limit: 0..dragMax]
    float dragMax = 0.1f;   // largest reported drag, same unit [Limit: > 0]
    bool freeMove = false;  // the anchor trails the finger
    bool distanceSensitive = true;  // report drag strength instead of a constant 1
    // 1/s [Limit: >= 0]
    float handleFollowSpeed = 10.0f;  // share of the way the anchor trails per second

    platform::Event<bool> OnTouchEvent;  // touch began (true) or ended (false)
    // Direction on the floor (unit, y zero) and strength in [0, 1]; every frame while dragging.
    platform::Event<glm::vec3, float> OnDragEvent;

    glm::vec2 CenterPos() const { return centerPos_; }  // anchor, screen pixels
    glm::vec2 HandlePos() const { return handlePos_; }  // pointer, screen pixels
    bool IsDragging() const { return isDragging_; }
    bool isTouching() const { return isTouching_; }
    float maxDragRadius() const { return maxDragRadius_; }  // pixels
    float minDragRadius() const { return minDragRadius_; }
    glm::vec3 worldDirection() const { return worldDirection_; }

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("dragMin", &InputManager::dragMin);
        b.Field("dragMax", &InputManager::dragMax);
        b.Field("freeMove", &InputManager::freeMove);
        b.Field("distanceSensitive", &InputManager::distanceSensitive);
        b.Field("handleFollowSpeed", &InputManager::handleFollowSpeed);
        b.Rule("dragMax", "must be above 0",
               [](const InputManager& m) { return m.dragMax > 0.0f; });
    }

private:
    glm::vec2 centerPos_{0.0f};
    glm::vec2 handlePos_{0.0f};
    bool isDragging_ = false;
    bool isTouching_ = false;
    float maxDragRadius_ = 0.0f;
    float minDragRadius_ = 0.0f;
    glm::vec3 worldDirection_{0.0f};
};

}  // namespace bistro::characters
