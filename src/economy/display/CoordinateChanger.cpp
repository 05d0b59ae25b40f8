/*
 * Turns a pixel position into a fraction of a rectangle, taken from the canvas or else from the
 * screen.
 */
#include "economy/display/CoordinateChanger.h"

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

namespace bistro::economy {

using namespace bistro::platform;

glm::vec3 CoordinateChanger::ToViewportPosition(const SceneObject* canvas, glm::vec3 position) {
    UiRect rect;
    if (auto placed = canvas ? PlaceObject(*canvas) : std::nullopt) {
        rect = placed->rect;
    } else {
        rect.max = Screen::Of(Application::Current()).size();
    }
    const glm::vec2 size = rect.size();
    // An empty rectangle would mean a division by zero, so its centre is returned.
    if (size.x <= 0.0f || size.y <= 0.0f) return {0.5f, 0.5f, position.z};
    const glm::vec2 local = glm::vec2(position) - rect.center();
    // In a 200 by 100 rectangle centred at (100, 50), the point (150, 25) gives 50/200 + 0.5 =
    // 0.75 and -25/100 + 0.5 = 0.25.
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, position.z};
}

}  // namespace bistro::economy
