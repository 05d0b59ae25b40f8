#include "autoplay/GoalFinder.h"

#include "autoplay/PlayerBrain.h"
#include "autoplay/chores/PayPadChore.h"
#include "characters/player/Humanoid_Player.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace bistro::autoplay {

using namespace bistro::platform;

ChoreContext GoalFinder::Context(double now) {
    return ChoreContext{view_, hands_, spots_, leftAlone_, cookPos_, now};
}

std::unique_ptr<Chore> GoalFinder::Choose(ChoreContext& ctx) {
    // A pad is shown once the purse pays it whole: a part payment is the autoplayer's
    // patience, not a goal for a player.
    for (ChoreRule rule : PlayerBrain::Priorities()) {
        if (rule == &PayPadChore::ChoosePartPayment) continue;
        if (std::unique_ptr<Chore> c = rule(ctx)) return c;
    }
    return nullptr;
}

std::optional<glm::vec3> GoalFinder::GoalPoint() const {
    if (!chore_) return cooking_ ? std::optional<glm::vec3>(cookPos_) : std::nullopt;
    const Spot& s = chore_->spot;
    if (!s.hasVolume) return s.point;
    const glm::vec3 c = (s.volume.min + s.volume.max) * 0.5f;
    return glm::vec3(c.x, s.point.y, c.z);
}

void GoalFinder::Update() {
    const double now = app_.time().time;
    if (rescan_ || now >= nextScan_ || !view_.Cook()) {
        view_.Rescan();
        spots_.Rescan();
        rescan_ = false;
        nextScan_ = now + PlayerBrain::kScanSeconds;
    }
    characters::Humanoid_Player* cook = view_.Cook();
    if (!cook) {
        chore_.reset();
        return;
    }
    cookPos_ = cook->transform().position();
    ChoreContext ctx = Context(now);
    if (cook->ChefMode()) {
        // Cooking: the station has the cook, and the step in hand is there until it lets go
        // (as the autoplayer keeps its chore); a player who walked in unasked is shown where
        // they stand.
        if (chore_) chore_->OnChefMode();
        cooking_ = true;
        return;
    }
    cooking_ = false;
    if (chore_) {
        const bool overdue = now - chore_->started > PlayerBrain::kChoreLimitSeconds;
        if (chore_->Over(ctx) || overdue) {
            if (chore_->gaveUp || overdue) {
                if (const Component* target = chore_->Target()) leftAlone_.Remember(target, now);
            }
            chore_.reset();
            // The next step follows at once: a pause between two steps is a frame without
            // a goal.
            nextThink_ = now;
        }
    }
    if (!chore_ && now >= nextThink_) {
        nextThink_ = now + PlayerBrain::kThinkSeconds;
        leftAlone_.ForgetExpired(now);
        chore_ = Choose(ctx);
    }
    if (chore_ && chore_->arrivedAt < 0 && !cook->ChefMode()) {
        const Collider* body = cook->sceneObject().GetComponent<Collider>();
        const Aabb box =
            body ? body->bounds() : Aabb{cookPos_ - glm::vec3(0.3f), cookPos_ + glm::vec3(0.3f)};
        if (Spots::Inside(chore_->spot, box)) chore_->Arrive(ctx);
    }
}

}  // namespace bistro::autoplay
