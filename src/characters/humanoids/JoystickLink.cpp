/*
 * Ties a movement's direction and ratio to the drag joystick through two subscriptions that are
 * made and dropped together. The connected flag, not the presence of a joystick, decides whether a
 * call to connect or switch does anything.
 */
#include "characters/humanoids/JoystickLink.h"

#include "characters/input/DragInput.h"
#include "characters/input/DragInputProvider.h"

namespace bistro::characters {

characters::DragInput* JoystickLink::Input(DragInputProvider* provider) {
    // A live cached joystick wins even when a different provider is passed.
    if (characters::DragInput* live = input_.Get()) return live;
    characters::DragInput* found = provider ? provider->DragInput() : nullptr;
    input_ = found;
    return found;
}

void JoystickLink::Connect(DragInputProvider* provider, DragHandler onDragging,
                           StopHandler onFinished) {
    if (connected_) return;
    // Set before the lookup, so a joystick that appears later is picked up only after a disconnect
    // and a new connect.
    connected_ = true;
    characters::DragInput* input = Input(provider);
    if (!input) return;
    // The handlers read the joystick through the handle: it may go before the movement.
    const platform::Ref<characters::DragInput> ref(input);
    dragging_ = input->Dragging.Connect([ref, onDragging = std::move(onDragging)] {
        if (characters::DragInput* d = ref.Get()) onDragging(d->Direction(), d->Ratio());
    });
    finished_ = input->DragFinished.Connect(std::move(onFinished));
}

void JoystickLink::Disconnect() {
    connected_ = false;
    dragging_.Reset();
    finished_.Reset();
}

void JoystickLink::SetSteering(bool connected, DragInputProvider* provider, glm::vec3& direction,
                               float& ratio) {
    if (connected == IsConnected()) return;
    if (!connected) {
        Disconnect();
        // The end of the drag will no longer be heard, so a direction left over would keep
        // steering the character; the ratio keeps its last value.
        direction = glm::vec3(0.0f);
        return;
    }
    Connect(
        provider,
        [&direction, &ratio](glm::vec3 d, float r) {
            direction = d;
            ratio = r;
        },
        [&direction] { direction = glm::vec3(0.0f); });
}

}  // namespace bistro::characters
