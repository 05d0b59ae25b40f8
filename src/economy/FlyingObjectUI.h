#pragma once
// A pooled interface element (a flying coin icon) that flies across the screen in viewport
// coordinates (0..1 across, (0.5, 0.5) the centre) along a slight curve, then calls back and
// returns to its pool. It lives under the interface root (the object tagged "UICanvas"),
// drawn over the rest.
//
// Its position each frame is a viewport point (ViewportPosition()): both anchors of its
// rectangle are pinned there with no offset, so it is drawn where it flies.
#include <functional>
#include <glm/glm.hpp>

#include "economy/PooledFlight.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Describe.h"
#include "platform/ui/RectTransform.h"

namespace bistro::economy {

// A point in viewport coordinates (z passes through), as opposed to a world position.
struct ViewportPoint {
    glm::vec3 value{0.0f};
};

class FlyingObjectUI : public PooledFlight {
public:
    static constexpr const char* kClassName = "FlyingObjectUI";
    static constexpr const char* kCanvasTag = "UICanvas";
    // The curve's control point, relative to the start (viewport units).
    static constexpr glm::vec3 kControlOffset{0.2f, 0.2f, 0.0f};

    float duration = 0.5f;  // seconds of game time [Limit: >= 0]
    // share of the way by share of the duration [Limit: 0..1]
    platform::AnimationCurve flyCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    // uniform scale by share of the duration [Limit: none]
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Constant(0, 1, 1);

    // An activated instance under the interface root, last among its siblings, flying from
    // `start` to `target`. Starting from a world position needs the main camera's
    // projection, which arrives with the window; until then callers convert the start.
    static FlyingObjectUI* Create(FlyingObjectUI* poolTemplate, ViewportPoint start,
                                  glm::vec3 target, std::function<void()> onTargetReached);

    void StartFlight(glm::vec3 startViewport, glm::vec3 targetViewport);
    glm::vec3 ViewportPosition() const { return position_; }
    platform::RectTransform* Rect() const { return rect_.Get(); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("duration", &FlyingObjectUI::duration);
        b.Field("flyCurve", &FlyingObjectUI::flyCurve);
        b.Field("scaleCurve", &FlyingObjectUI::scaleCurve);
        b.Rule("duration", "must not be negative",
               [](const FlyingObjectUI& f) { return f.duration >= 0; });
    }

protected:
    // Takes an instance of the template and starts it; the kinds set their looks after.
    static FlyingObjectUI* Launch(FlyingObjectUI* poolTemplate, ViewportPoint start,
                                  glm::vec3 target, std::function<void()> onTargetReached);

private:
    bool Step() override;

    platform::Ref<platform::RectTransform> rect_;
    glm::vec3 start_{0.0f};
    glm::vec3 target_{0.0f};
    glm::vec3 position_{0.0f};
    double startTime_ = 0.0;
};

}  // namespace bistro::economy
