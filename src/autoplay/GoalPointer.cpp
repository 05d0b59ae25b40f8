/*
 * Runs the goal finder in each late update, projects its goal to the screen and places and turns
 * the arrow, over the goal or on the edge of the area kept for it. OnCreated() makes the finder,
 * and LateUpdate() uses it unchecked, so the order matters. While the setting, a tutorial or an
 * undrawn run hides the arrow, the finder is not updated and keeps its last step.
 */
#include "autoplay/GoalPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Image.h"
#include "platform/visual/Camera.h"
#include "progression/Unlockable.h"
#include "tutorial/TutorialFlag.h"

namespace bistro::autoplay {

using namespace bistro::platform;

bool GoalPointer::Enabled(Application& app) {
    return app.prefs().GetInt(kEnabledKey, 1) != 0;
}

void GoalPointer::SetEnabled(Application& app, bool on) {
    app.prefs().SetInt(kEnabledKey, on ? 1 : 0);
}

void GoalPointer::OnCreated() {
    finder_ = std::make_unique<GoalFinder>(app());
    // Invalidate() only sets a flag, so several unlocks in one frame cost a single rescan at the
    // next update.
    Listen(progression::Unlockable::StaticUnlocked(),
           [this](const std::string&) { finder_->Invalidate(); });
    Listen(app().SceneLoaded, [this](Scene&) { finder_->Invalidate(); });
    Show(false);
}

void GoalPointer::Show(bool shown) {
    showing_ = shown;
    // The object is touched only on a change, so this can be called each frame.
    if (RectTransform* a = arrow.Get(); a && a->sceneObject().activeSelf() != shown)
        a->sceneObject().SetActive(shown);
}

bool GoalPointer::InPlay(glm::vec2 s) const {
    const glm::vec2 size = Screen::Of(app()).size();
    // The side strips scale with the height too: 0.06 on a 1920 by 1080 screen keeps 64.8 pixels
    // clear left and right.
    const float inset = edgeInset * size.y;
    return s.x >= inset && s.x <= size.x - inset && s.y >= bottomInset * size.y &&
           s.y <= size.y - topInset * size.y;
}

void GoalPointer::LateUpdate() {
    // A hint for eyes: a run that draws nothing has no one to show it to.
    if (!app().drawsFrames() || !Enabled(app()) || tutorial::IsTutorialRunning(app())) {
        Show(false);
        return;
    }
    finder_->Update();
    const std::optional<glm::vec3> goal = finder_->GoalPoint();
    const Camera* cam = Camera::main(app());
    RectTransform* a = arrow.Get();
    if (!goal || !cam || !a) {
        Show(false);
        return;
    }
    const glm::vec2 size = Screen::Of(app()).size();
    const float wave = bob * size.y * std::sin(static_cast<float>(app().time().time) * 6.0f);
    const glm::vec3 over = cam->WorldToScreenPoint(*goal + glm::vec3(0.0f, lift, 0.0f));
    const glm::vec3 at = cam->WorldToScreenPoint(*goal);
    // Both the goal and the point above it must fit; a goal just under the top strip would
    // otherwise hang its arrow over the counters.
    if (at.z > 0.0f && InPlay(glm::vec2(at)) && InPlay(glm::vec2(over))) {
        atEdge_ = false;
        direction_ = {0.0f, -1.0f};
        // The absolute value makes the arrow bounce upward only, so it does not dip towards the
        // goal.
        screen_ = glm::vec2(over) + glm::vec2(0.0f, std::abs(wave));
    } else {
        // Off screen: on the inset edge, along the line from the middle to the goal (a
        // point behind the camera projects mirrored, so its line is turned round).
        const float inset = edgeInset * size.y;
        const glm::vec2 lo(inset, bottomInset * size.y),
            hi(size.x - inset, size.y - topInset * size.y);
        const glm::vec2 middle = (lo + hi) * 0.5f;
        glm::vec2 d = glm::vec2(at) - middle;
        if (at.z <= 0.0f) d = -d;
        // A goal that projects onto the middle has no direction, and normalizing a zero vector
        // would divide by zero.
        if (glm::length(d) < 1e-3f) d = {0.0f, -1.0f};
        d = glm::normalize(d);
        const glm::vec2 half = (hi - lo) * 0.5f;
        // Distance along d to the side edge and to the top or bottom edge; the nearer one is met
        // first. With half (800, 400) and d (0.8, 0.6), tx is 1000 and ty about 667, so the arrow
        // stops on the top edge.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
        atEdge_ = true;
        direction_ = d;
        screen_ = middle + d * (std::min(tx, ty) - std::abs(wave));
    }
    Show(true);
    a->SetScreenPosition(screen_);
    // The shape points up, which is 90 degrees from the x axis that atan2 measures from; straight
    // down gives -90 - 90 = -180, upside down.
    if (Image* image = a->sceneObject().GetComponent<Image>())
        image->rotation = glm::degrees(std::atan2(direction_.y, direction_.x)) - 90.0f;
}

}  // namespace bistro::autoplay
