/*
 * Works out how many screen pixels a canvas unit covers, tells root canvases from nested ones, and
 * brings up the event system on creation.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace bistro::platform {

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
    if (!scaleWithScreenSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    // Sizes of zero or less have no usable logarithm, so they fall back to 1.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screenSize.x / referenceResolution.x);
    const float logH = std::log2(screenSize.y / referenceResolution.y);
    // With a 1080 x 1920 reference, a 2160 x 1920 screen and t 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * t);
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(Screen::Of(app()).size());
}

bool Canvas::IsRoot() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().GetComponentInParent<Canvas>(true);
}

void Canvas::OnCreated() {
    UiEventSystem::Of(app());
}

}  // namespace bistro::platform
