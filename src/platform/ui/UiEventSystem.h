#pragma once
// The interface's event system: each frame, in the input phase right after the pointer's
// queue is applied, it ray casts every pointer (each finger, or the mouse when no finger is
// down) into the canvases and sends pointer down, up, click, enter, exit and drag events to
// the topmost element's handlers (PointerHandler.h). A click is a press and a release on the
// same handler object.
//
// It also answers PointerOverInterface for the joystick: a point is over the interface when
// the ray cast hits any raycast target. Hit elements are active Images and Texts with
// raycastTarget on, whose rectangle holds the point, that no CanvasGroup above them stops
// from blocking, and that no RaycastFilter on their object refuses.
//
// The first canvas to be created installs it (Canvas::OnCreated); a test's own
// PointerOverInterface, set before, is kept.
#include <glm/glm.hpp>
#include <map>

#include "platform/core/Application.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace bistro::platform {

class SceneObject;

class UiEventSystem final : public FrameSystem {
public:
    // Pixels a press must travel before it becomes a drag.
    float dragThreshold = 10.0f;

    static UiEventSystem& Of(Application& app);
    explicit UiEventSystem(Application& app) : app_(app) {}

    // The topmost raycast target at a screen point; nullptr over the world.
    SceneObject* Raycast(glm::vec2 screenPoint) const;
    bool IsOverInterface(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // The object that receives events for a hit: the hit or its nearest parent with an
    // active pointer handler; nullptr when none.
    static SceneObject* HandlerObject(SceneObject* hit);

    void OnInput() override;

private:
    struct PointerState {
        bool held = false;
        bool dragging = false;
        Ref<SceneObject> pressed;  // handler object of the press
        Ref<SceneObject> hovered;  // handler object under the pointer
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };

    void Down(int id, glm::vec2 p);
    void Move(int id, glm::vec2 p);
    void Up(int id, glm::vec2 p);
    void Hover(PointerState& s, PointerEventData& e, SceneObject* now);

    Application& app_;
    std::map<int, PointerState> pointers_;
};

}  // namespace bistro::platform
