/*
 * Each frame turns the active row pieces into a zoom and a lean and writes both to the
 * CameraFollow beside it. The zoom is settled first, because the floor it shows across decides how
 * far LeanFor may shift. The follow keeps its lean between frames, so zero is written when none
 * applies.
 */
#include "characters/cameras/KitchenRowFraming.h"

#include <algorithm>
#include <cmath>

#include "characters/cameras/CameraFocusManager.h"
#include "platform/core/Application.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

using namespace bistro::platform;

bool KitchenRowFraming::RowSpan(float& lo, float& hi) const {
    lo = 1e9f;
    hi = -1e9f;
    for (const Ref<SceneObject>& piece : row) {
        const SceneObject* o = piece.Get();
        if (!o || !o->activeInHierarchy()) continue;
        const float x = o->transform().position().x;
        lo = std::min(lo, x - margin);
        hi = std::max(hi, x + margin);
    }
    return hi >= lo;
}

float KitchenRowFraming::WantedWidth() const {
    float lo = 0.0f, hi = 0.0f;
    const float span = RowSpan(lo, hi) ? hi - lo : 0.0f;
    // No open row gives a span of 0 and so minWidth; the inner max keeps the clamp's range ordered
    // when maxWidth is the smaller.
    return std::clamp(span, minWidth, std::max(minWidth, maxWidth));
}

float KitchenRowFraming::ZoomFor(float width, const CameraFollow::Properties& p, float aspect) {
    const float distance = glm::length(p.positionOffset);
    const float across = 2.0f * distance * std::tan(glm::radians(p.fov) * 0.5f) * aspect;
    if (across <= 0.0f || p.orthographic) return 1.0f;
    return std::max(1.0f, width / across);
}

// With the cook at 0, a row from -1 to 11, half 4 and margin 2, the row is longer than the view,
// so the centre becomes 3; the slack of 2 then cuts it to 2, and the view covers -2 to 6.
float KitchenRowFraming::LeanFor(float x, float lo, float hi, float half, float margin) {
    // A row that fits is kept whole in view; a longer one as much as the cook's side of it.
    const float centre = hi - lo <= 2.0f * half ? std::clamp(x, hi - half, lo + half)
                                                : std::clamp(x, lo + half, hi - half);
    const float slack = std::max(0.0f, half - margin);
    return std::clamp(centre, x - slack, x + slack) - x;
}

void KitchenRowFraming::LateUpdate() {
    CameraFollow* follow = GetComponent<CameraFollow>();
    if (!follow) return;
    const Camera* cam = follow->cameras.empty() ? nullptr : follow->cameras.front().Get();
    const float aspect = cam ? cam->aspect() : 1.0f;
    const CameraFollow::Properties& p = follow->CurrentProperties();
    // The outer 1 wins over tight bounds: a limit of 0.8 still gives 1.
    const float zoom =
        std::max(1.0f, std::min(ZoomFor(WantedWidth(), p, aspect), follow->ZoomInBounds(p)));
    follow->SetZoom(zoom);

    const CameraFocusManager* visits = GetComponent<CameraFocusManager>();
    float lo = 0.0f, hi = 0.0f;
    if ((visits && visits->IsRunning()) || !follow->Target() || !RowSpan(lo, hi) ||
        p.orthographic) {
        follow->SetLean(0.0f);
        return;
    }
    const float across =
        2.0f * zoom * glm::length(p.positionOffset) * std::tan(glm::radians(p.fov) * 0.5f) * aspect;
    follow->SetLean(LeanFor(follow->ReferencePosition().x, lo, hi, 0.5f * across, cookMargin));
}

}  // namespace bistro::characters
