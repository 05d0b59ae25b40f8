/*
 * Moves a pooled interface element across the screen by pinning its anchors to a point on a curve.
 * Launch takes the instance, puts it under the tagged canvas, stores the callback and starts the
 * flight; the public Create only forwards to it. Step derives position and scale from the elapsed
 * game time and uses the rectangle that OnCreated looked up once.
 */
#include "economy/FlyingObjectUI.h"

#include <algorithm>

#include "frame/animation/GeometricFormula.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

using namespace bistro::platform;

FlyingObjectUI* FlyingObjectUI::Create(FlyingObjectUI* poolTemplate, ViewportPoint start,
                                       glm::vec3 target, std::function<void()> onTargetReached) {
    return Launch(poolTemplate, start, target, std::move(onTargetReached));
}

FlyingObjectUI* FlyingObjectUI::Launch(FlyingObjectUI* poolTemplate, ViewportPoint start,
                                       glm::vec3 target, std::function<void()> onTargetReached) {
    if (!poolTemplate) return nullptr;
    auto* f = dynamic_cast<FlyingObjectUI*>(poolTemplate->Get(true));
    if (!f) return nullptr;
    // Without a tagged canvas the instance keeps its current parent and local pose, and the flight
    // starts all the same.
    if (SceneObject* canvas = f->app().FindWithTag(kCanvasTag)) {
        f->transform().SetParent(&canvas->transform(), false);
        f->transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        f->transform().SetAsLastSibling();
    }
    f->onTargetReached = std::move(onTargetReached);
    f->StartFlight(start.value, target);
    return f;
}

void FlyingObjectUI::OnCreated() {
    rect_ = Ref<RectTransform>(GetComponent<RectTransform>());
}

void FlyingObjectUI::StartFlight(glm::vec3 startViewport, glm::vec3 targetViewport) {
    start_ = startViewport;
    target_ = targetViewport;
    startTime_ = app().time().time;
    BeginFlight();
    // Places the element at once. The result is ignored because only Update ends a flight, so even
    // one of zero duration calls back there and not inside Create.
    Step();
}

bool FlyingObjectUI::Step() {
    const float t =
        duration > 0.0f
            ? std::clamp(static_cast<float>((app().time().time - startTime_) / duration), 0.0f,
                         1.0f)
            : 1.0f;
    const float p = std::clamp(flyCurve.Evaluate(t), 0.0f, 1.0f);
    // The control point moves with the start: from (0.1, 0.1) it lies at (0.3, 0.3), wherever the
    // target is.
    position_ = frame::GeometricFormula::BezierFromula(start_, start_ + kControlOffset, target_, p);
    if (RectTransform* r = rect_.Get()) {
        r->anchorMin = r->anchorMax = glm::vec2(position_);
        r->anchoredPosition = glm::vec2(0.0f);
    }
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(t)));
    return t >= 1.0f;
}

}  // namespace bistro::economy
