#include "characters/cameras/KitchenRowFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

using namespace bistro::platform;

float KitchenRowFraming::WantedWidth() const {
    float lo = 1e9f, hi = -1e9f;
    for (const Ref<SceneObject>& piece : row) {
        const SceneObject* o = piece.Get();
        if (!o || !o->activeInHierarchy()) continue;
        const float x = o->transform().position().x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    const float span = hi >= lo ? hi - lo + 2.0f * margin : 0.0f;
    return std::clamp(span, minWidth, std::max(minWidth, maxWidth));
}

float KitchenRowFraming::ZoomFor(float width, const CameraFollow::Properties& p, float aspect) {
    const float distance = glm::length(p.positionOffset);
    const float across = 2.0f * distance * std::tan(glm::radians(p.fov) * 0.5f) * aspect;
    if (across <= 0.0f || p.orthographic) return 1.0f;
    return std::max(1.0f, width / across);
}

void KitchenRowFraming::LateUpdate() {
    CameraFollow* follow = GetComponent<CameraFollow>();
    if (!follow) return;
    const Camera* cam = follow->cameras.empty() ? nullptr : follow->cameras.front().Get();
    const float aspect = cam ? cam->aspect() : 1.0f;
    follow->SetZoom(ZoomFor(WantedWidth(), follow->CurrentProperties(), aspect));
}

}  // namespace bistro::characters
