/*
 * Turns pointer presses into a drag direction and strength, one step per frame. A press clear of
 * the interface places the anchor, later frames measure the pointer's offset from it, and release
 * ends both touch and drag. OnCreated must run first, since Update measures against the radii it
 * computes.
 */
#include "characters/input/InputManager.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/ui/PointerOverInterface.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
constexpr float kMinDirectionLength = 1e-5f;
}  // namespace

void InputManager::OnCreated() {
    const float side = Screen::Of(app()).smallerSide();
    maxDragRadius_ = dragMax * side;
    minDragRadius_ = dragMin * side;
    Pointer::Of(app());  // the first use adds a frame system: not from Update
}

void InputManager::Update() {
    Application& a = app();
    const Pointer& pointer = Pointer::Of(a);
    const glm::vec2 p = pointer.mousePosition();

    if (pointer.GetMouseButtonDown()) {
        PointerOverInterface& ui = PointerOverInterface::Of(a);
        const bool overUi =
            ui.IsOverInterface(p) || ScreenCovers::Covered(a, p) ||
            (pointer.touchCount() > 0 && ui.IsOverInterface(pointer.GetTouch(0).position));
        if (!overUi) {
            isTouching_ = true;
            OnTouchEvent.Raise(true);
            centerPos_ = p;
            handlePos_ = p;
        }
    }

    if (!isTouching_) return;
    if (!pointer.GetMouseButton()) {
        isDragging_ = false;
        isTouching_ = false;
        OnTouchEvent.Raise(false);
        return;
    }

    handlePos_ = p;
    const glm::vec2 delta = p - centerPos_;
    const float length = glm::length(delta);
    // On a smaller side of 1000 pixels the default settings give a dead zone of 20 and a cap of
    // 100.
    const float d = std::min(maxDragRadius_, length);
    const glm::vec2 u = length > kMinDirectionLength ? delta / length : glm::vec2(0.0f);

    if (d >= minDragRadius_) isDragging_ = true;
    if (!isDragging_) return;

    if (freeMove) {
        const float t = std::clamp(handleFollowSpeed * a.time().deltaTime, 0.0f, 1.0f);
        // The target lies d short of the finger, so the anchor moves only when the finger is
        // beyond the cap. At 150 pixels with a cap of 100 and t of 0.2, it moves 10.
        centerPos_ += t * ((p - u * d) - centerPos_);
    }

    const glm::vec2 reach = u * d;
    // Normalizing a zero vector would give NaN, so the last direction stays.
    if (reach.x != 0.0f || reach.y != 0.0f) {
        worldDirection_ = glm::normalize(glm::vec3(reach.x, 0.0f, reach.y));
    }
    OnDragEvent.Raise(worldDirection_,
                      distanceSensitive && maxDragRadius_ > 0.0f ? d / maxDragRadius_ : 1.0f);
}

}  // namespace bistro::characters
