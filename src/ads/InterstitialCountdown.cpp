/*
 * Polls the pacing timer of InterstitialManager in LateUpdate and switches the countdown on or off
 * only when the wanted state differs from the last one, then rewrites the text while it is
 * visible.
 */
#include "ads/InterstitialCountdown.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/InterstitialManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace bistro::ads {

bool InterstitialCountdown::ShouldBeVisible() const {
    const InterstitialManager* m = InterstitialManager::Instance();
    return m && m->Timer <= showDuration;
}

void InterstitialCountdown::SetIsVisible(bool visible) {
    isVisible_ = visible;
    if (platform::Animator* a = animator.Get())
        a->SetBool("Visible", visible);
    else if (platform::Text* t = text.Get())
        t->sceneObject().SetActive(visible);  // no animation to fade it: show and hide at once
    if (!visible) SetText(0);
}

std::string InterstitialCountdown::TextFor(int seconds) {
    if (seconds < 60) return fmt::format("Ad in {}", seconds);
    return fmt::format("Ad in {}:{:02}", seconds / 60, seconds % 60);
}

void InterstitialCountdown::SetText(int seconds) {
    if (platform::Text* t = text.Get()) t->SetText(TextFor(seconds));
}

// Negative times count as 0 and fractions go up: 4.2 reads 5, and 0 appears only when no time is
// left.
void InterstitialCountdown::SetText(float seconds) {
    SetText(static_cast<int>(std::ceil(std::max(0.0f, seconds))));
}

void InterstitialCountdown::LateUpdate() {
    const bool should = ShouldBeVisible();
    if (should != isVisible_) SetIsVisible(should);
    // isVisible_ equals should by now, so a true value also proves that Instance() is not null.
    if (isVisible_) SetText(InterstitialManager::Instance()->Timer);
}

}  // namespace bistro::ads
