#pragma once
// How a joystick-steered movement listens to the scene's drag joystick: the joystick is
// fetched from the provider once and cached while it lives; Dragging hands its direction
// and deflection over, DragFinished stops the character. Both steered kinds share it so
// that they connect exactly alike.
#include <functional>
#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class DragInput;
class DragInputProvider;

class JoystickLink {
public:
    using DragHandler = std::function<void(glm::vec3 direction, float ratio)>;
    using StopHandler = std::function<void()>;

    // The cached joystick, or the provider's (then cached); nullptr without either.
    characters::DragInput* Input(DragInputProvider* provider);
    bool IsConnected() const { return connected_; }
    // Subscribes to the joystick; nothing when already connected. Without a joystick the
    // link still counts as connected (there is nothing to listen to).
    void Connect(DragInputProvider* provider, DragHandler onDragging, StopHandler onFinished);
    void Disconnect();
    // The steered kinds' switch: connected, the joystick writes `direction` and `ratio`
    // while dragging and zeroes `direction` when the drag ends; disconnected, `direction`
    // is zeroed at once. The two fields must outlive the link (they are its owner's).
    void SetSteering(bool connected, DragInputProvider* provider, glm::vec3& direction,
                     float& ratio);

private:
    platform::Ref<characters::DragInput> input_;
    platform::EventConnection dragging_;
    platform::EventConnection finished_;
    bool connected_ = false;
};

}  // namespace bistro::characters
