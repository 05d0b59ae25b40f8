/*
 * Connects a button, a stored switch and its visuals. Creation must find the implementation first,
 * since both Toggle and UpdateUI do nothing without it. Every redraw reads the state back from the
 * implementation, then either places the fill's edge at once or hands it to the Slide sequence.
 */
#include "presentation/settings/SettingToggle.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

using namespace bistro::platform;

void SettingToggle::OnCreated() {
    if (auto* found = sceneObject().GetComponent<SettingToggleImpl>()) {
        impl_ = Ref<SettingToggleImpl>(found);
    } else {
        Log::Error("SettingToggle on '{}' has no SettingToggleImpl beside it",
                   sceneObject().name());
    }
    if (Button* b = button.Get()) Listen(b->onClick, &SettingToggle::Toggle);
}

void SettingToggle::OnEnabled() {
    UpdateUI(false);
}

void SettingToggle::Toggle() {
    SettingToggleImpl* i = impl_.Get();
    if (!i) return;
    i->SetIsOn(!i->IsOn());
    UpdateUI(true);
}

void SettingToggle::UpdateUI(bool animate) {
    const SettingToggleImpl* i = impl_.Get();
    if (!i) return;
    const bool on = i->IsOn();
    if (Image* image = icon.Get()) image->sprite = on ? onIcon : offIcon;
    if (Image* image = fill.Get()) image->SetEnabled(on);
    RectTransform* rect = fillRectTransform.Get();
    if (!rect) return;
    const glm::vec2 target = on ? kOnAnchorMax : kOffAnchorMax;
    // Stopped on both paths, or an earlier slide would go on overwriting the anchor.
    StopSequence(slide_);
    if (!animate || duration <= 0.0f) {
        rect->anchorMax = target;
        return;
    }
    // Starts at the edge's current position, so a click in mid-slide turns back without a jump.
    slide_ = StartSequence("Slide", Slide(rect->anchorMax, target));
}

Sequence SettingToggle::Slide(glm::vec2 from, glm::vec2 to) {
    float elapsed = 0.0f;
    while (true) {
        RectTransform* rect = fillRectTransform.Get();
        if (!rect) co_return;
        const float t = elapsed / duration;
        // Ends exactly on the target, whatever value the curve has at 1.
        if (t >= 1.0f) {
            rect->anchorMax = to;
            co_return;
        }
        const float blend = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        // From 0.5 to 1, a blend of 0.5 puts the edge at 0.75.
        rect->anchorMax = from + (to - from) * blend;
        co_await NextFrame();
        elapsed += app().time().unscaledDeltaTime;
    }
}

}  // namespace bistro::presentation
