#pragma once
// The floating drag joystick that steers the cook. A press anywhere off the interface sets
// the anchor; the drag's direction becomes a walking direction on the floor (screen up is
// forward) and its length, up to Radius(), the fraction of full speed. Beyond the radius
// the anchor follows the finger, staying Radius() behind it.
//
// On a desktop the arrow keys and WASD steer through the same path: while steering keys
// are held and no pointer drag is active, the joystick reads as dragged fully in their
// direction; releasing them finishes the drag in that frame. A pointer press takes over a
// key drag (re-anchoring it) and its release finishes the drag.
//
// Runs before the default execution order, so that movements reading it in the same frame
// already see a release (the cook stops in the frame the finger lifts).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::characters {

class DragInput : public platform::Component {
public:
    static constexpr const char* kClassName = "DragInput";
    static constexpr int kExecutionOrder = -1000;

    platform::Event<> DragStarted;
    platform::Event<> Dragging;  // every frame while dragging
    platform::Event<> DragFinished;

    // Joystick radius as a fraction of the screen height.
    float radiusMultiplier = 0.05f;  // fraction [Limit: > 0]
    // Frame whose rotation turns the screen direction into the world (world axes when unset).
    platform::Ref<platform::SceneObject> relativeTo;
    // Arrow keys and WASD steer when no pointer drag is active.
    bool keyboardSteering = true;

    bool IsDragging() const { return isDragging_; }
    // Dragging with a finger or the mouse (not steering keys).
    bool IsPointerDrag() const { return isDragging_ && source_ == Source::Pointer; }
    glm::vec2 InitialMousePos() const { return initialMousePos_; }  // anchor, screen pixels
    glm::vec2 MousePos() const { return mousePos_; }                // pointer, screen pixels
    // Unit walking direction (x and z in use), or zero.
    glm::vec3 Direction() const { return direction_; }
    float Ratio() const { return ratio_; }  // drag length / Radius(), in [0, 1]
    // Pixels: radiusMultiplier x the screen height now, so it follows resolution changes.
    float Radius() const;

    // Ends a drag at once (DragFinished if one was in progress). A finger still held does
    // not drag again until it is lifted and pressed anew; held keys until they are released.
    void ForceStopInput();

    void OnCreated() override;
    void Update() override;
    // A joystick switched off mid-drag would leave its listeners walking for good.
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("radiusMultiplier", &DragInput::radiusMultiplier);
        b.Field("relativeTo", &DragInput::relativeTo);
        b.Field("keyboardSteering", &DragInput::keyboardSteering);
        b.Method("ForceStopInput", &DragInput::ForceStopInput);
        b.Rule("radiusMultiplier", "must be above 0",
               [](const DragInput& d) { return d.radiusMultiplier > 0.0f; });
    }

private:
    enum class Source { None, Pointer, Keys };

    // Summed steering keys: x right, y up (screen); zero when none or opposite ones are held.
    glm::vec2 KeyVector(bool& anyHeld) const;
    void Finish();

    bool isDragging_ = false;
    Source source_ = Source::None;
    bool keysSuppressed_ = false;
    glm::vec2 initialMousePos_{0.0f};
    glm::vec2 mousePos_{0.0f};
    glm::vec3 direction_{0.0f};
    float ratio_ = 0.0f;
};

}  // namespace bistro::characters
