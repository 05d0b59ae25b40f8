#pragma once
// What interface components receive from the event system. A component takes part by
// deriving from PointerHandler and overriding the hooks it needs; the event system sends
// each event to the handlers on the topmost hit element, or on its nearest parent that has
// any. RaycastFilter lets a component veto hits on its element at some points (an overlay
// that lets touches through at listed holes).
#include <glm/glm.hpp>

namespace bistro::platform {

struct PointerEventData {
    int pointerId = 0;              // Pointer::kMouse or a finger id
    glm::vec2 position{0.0f};       // screen pixels now
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // moved since the last event of this pointer
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // A press and release on the same handler.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // False lets the pointer through this element at `screenPoint`.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};

}  // namespace bistro::platform
