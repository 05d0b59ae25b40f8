/*
 * Merges pointer and steering keys into one drag that Update starts, refreshes or ends each frame.
 * The source recorded at the start decides which release ends it, and a pointer press can take the
 * drag over from the keys. DragStarted comes before any Dragging, and direction and ratio are
 * already zero when DragFinished is raised.
 */
#include "characters/input/DragInput.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/ui/PointerOverInterface.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
constexpr float kMinDirectionLength = 1e-5f;
}  // namespace

float DragInput::Radius() const {
    return radiusMultiplier * static_cast<float>(Screen::Of(app()).height());
}

void DragInput::OnCreated() {
    // Made here, not in Update: the first use adds frame systems.
    Pointer::Of(app());
    Keyboard::Of(app());
}

glm::vec2 DragInput::KeyVector(bool& anyHeld) const {
    const Keyboard& k = Keyboard::Of(app());
    const bool right = k.GetKey(KeyCode::RightArrow) || k.GetKey(KeyCode::D);
    const bool left = k.GetKey(KeyCode::LeftArrow) || k.GetKey(KeyCode::A);
    const bool up = k.GetKey(KeyCode::UpArrow) || k.GetKey(KeyCode::W);
    const bool down = k.GetKey(KeyCode::DownArrow) || k.GetKey(KeyCode::S);
    anyHeld = right || left || up || down;
    return {static_cast<float>(right) - static_cast<float>(left),
            static_cast<float>(up) - static_cast<float>(down)};
}

void DragInput::Update() {
    Application& a = app();
    const Pointer& pointer = Pointer::Of(a);

    // Only the frame of the press is tested, so a press that begins on the interface and slides
    // off it starts no drag.
    if (pointer.GetMouseButtonDown() &&
        !PointerOverInterface::Of(a).IsOverInterface(pointer.mousePosition()) &&
        !ScreenCovers::Covered(a, pointer.mousePosition())) {
        initialMousePos_ = pointer.mousePosition();
        mousePos_ = initialMousePos_;
        direction_ = glm::vec3(0.0f);
        ratio_ = 0.0f;
        source_ = Source::Pointer;
        // Taking over a key drag changes the source without a second DragStarted.
        if (!isDragging_) {
            isDragging_ = true;
            DragStarted.Raise();
        }
    }

    bool keysHeld = false;
    const glm::vec2 keys = keyboardSteering ? KeyVector(keysHeld) : glm::vec2(0.0f);
    // With keyboardSteering off, keysHeld stays false, which also ends a key drag in progress.
    if (!keysHeld) keysSuppressed_ = false;
    if (!isDragging_ && keysHeld && !keysSuppressed_) {
        source_ = Source::Keys;
        isDragging_ = true;
        DragStarted.Raise();
    }

    if (!isDragging_) return;

    const bool released = source_ == Source::Pointer ? !pointer.GetMouseButton() : !keysHeld;
    if (released) {
        Finish();
        return;
    }

    const float r = Radius();
    float l = 0.0f;
    if (source_ == Source::Pointer) {
        mousePos_ = pointer.mousePosition();
        l = glm::distance(initialMousePos_, mousePos_);
        if (l > r) {
            // With a radius of 50, an anchor at x = 0 and the pointer at x = 80, the anchor moves
            // to 80 - 50 = 30 and the ratio is 1.
            initialMousePos_ = mousePos_ + (initialMousePos_ - mousePos_) / l * r;
            l = r;
        }
    } else {
        // As if a finger held at the screen's centre were pushed fully toward the keys.
        initialMousePos_ = Screen::Of(a).size() * 0.5f;
        // Opposite keys sum to zero: the drag goes on with no direction and ratio 0. Right and up
        // give length 1.41, divided out so that a diagonal is no faster.
        const float length = glm::length(keys);
        l = length > 0.0f ? r : 0.0f;
        mousePos_ = initialMousePos_ + (length > 0.0f ? keys / length * r : glm::vec2(0.0f));
    }

    const glm::vec2 d = mousePos_ - initialMousePos_;
    glm::vec3 dir(d.x, 0.0f, d.y);
    const float dirLength = glm::length(dir);
    dir = dirLength > kMinDirectionLength ? dir / dirLength : glm::vec3(0.0f);
    if (SceneObject* frame = relativeTo.Get()) dir = frame->transform().TransformDirection(dir);
    direction_ = dir;

    ratio_ = r > 0.0f ? l / r : 0.0f;
    Dragging.Raise();
}

void DragInput::Finish() {
    // Cleared before the event, so a listener calling ForceStopInput cannot raise DragFinished
    // again.
    isDragging_ = false;
    source_ = Source::None;
    direction_ = glm::vec3(0.0f);
    ratio_ = 0.0f;
    DragFinished.Raise();
}

void DragInput::ForceStopInput() {
    // Keys are read as held state, so without the flag the next Update would start a new drag; a
    // pointer drag needs a fresh press anyway.
    bool keysHeld = false;
    KeyVector(keysHeld);
    keysSuppressed_ = keysHeld;  // lifted once no steering key is held
    if (isDragging_) Finish();
}

void DragInput::OnDisabled() {
    ForceStopInput();
}

}  // namespace bistro::characters
