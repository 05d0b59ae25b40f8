/*
 * Runs the loop that picks one chore at a time and walks the cook through it. Each tick refreshes
 * the scene readings when they are due, ends a chore that is over or overdue, picks another from
 * the priority table if none is left, and lets the walker set a target. The steering's update
 * comes after that, so it acts on this frame's target. A failed chore leaves its target in the
 * leave-alone memory, which the choose rules get through the context.
 */
#include "autoplay/PlayerBrain.h"

#include "autoplay/chores/BoardChore.h"
#include "autoplay/chores/CheckOutChore.h"
#include "autoplay/chores/ClearPlatesChore.h"
#include "autoplay/chores/CollectCashChore.h"
#include "autoplay/chores/CookChore.h"
#include "autoplay/chores/DeliverChore.h"
#include "autoplay/chores/DropPlatesChore.h"
#include "autoplay/chores/FetchChore.h"
#include "autoplay/chores/PayPadChore.h"
#include "autoplay/chores/PickDishesChore.h"
#include "autoplay/chores/Readings.h"
#include "autoplay/chores/ServeChore.h"
#include "autoplay/chores/StationRound.h"
#include "autoplay/chores/TrashChore.h"
#include "autoplay/chores/UpgradeChore.h"
#include "characters/player/Humanoid_Player.h"
#include "items/ItemGenerator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::autoplay {

using namespace bistro::platform;

// Choose stops at the first row that yields a chore, so moving a row changes what the cook
// prefers. Some chores have two rows, a pressing case high up and the general one further down.
const std::vector<ChoreRule>& PlayerBrain::Priorities() {
    static const std::vector<ChoreRule> table = {
        &UpgradeChore::ChooseToCloseAnOpenScreen,
        // A finished world is left at once: the next one is where the game goes on.
        &BoardChore::Choose,
        &ServeChore::Choose,
        &DropPlatesChore::Choose,
        &PayPadChore::ChooseWholePrice,
        &UpgradeChore::Choose,
        &CheckOutChore::Choose,
        &ClearPlatesChore::ChooseWhenNoSeatIsFree,
        &CollectCashChore::ChooseWorthATrip,
        // Finished dishes first at each station: they are what customers wait for.
        &AtStations<PickDishesChore, CookChore, FetchChore, DeliverChore>,
        &ClearPlatesChore::Choose,
        &CollectCashChore::ChooseAny,
        &TrashChore::Choose,
        &PayPadChore::ChoosePartPayment,
    };
    return table;
}

// The view is rescanned first because the loop reads its shelves. Zones are copied as boxes, so a
// shelf that moves or is switched off keeps its old entry until the next scan.
void PlayerBrain::Scan() {
    view_.Rescan();
    spots_.Rescan();
    shelfZones_.clear();
    for (items::ItemGenerator* shelf : view_.Shelves()) {
        if (!shelf->isActiveAndEnabled() || !shelf->itemHolder) continue;
        std::vector<const Component*> c;
        AddTransfersOf(view_, shelf->itemHolder.Get(), c);
        if (c.empty()) continue;  // it hands nothing to passers-by
        if (const std::optional<Aabb> zone = spots_.WiredVolume(c)) shelfZones_.push_back(*zone);
    }
    rescan_ = false;
    nextScan_ = app_.time().time + kScanSeconds;
}

std::vector<Aabb> PlayerBrain::KeepOut() const {
    std::vector<Aabb> keep;
    if (!chore_ || hands_.Free() == 0) return keep;
    for (const Aabb& zone : shelfZones_) {
        // The shelf's own zone is recognised by its box alone, compared exactly. Without this
        // exception the cook would be steered round the very place the chore sends it to.
        const bool own = chore_->spot.hasVolume && chore_->spot.volume.min == zone.min &&
                         chore_->spot.volume.max == zone.max;
        if (!own) keep.push_back(zone);
    }
    return keep;
}

ChoreContext PlayerBrain::Context(double now) {
    return ChoreContext{view_, hands_, spots_, leftAlone_, cookPos_, now, unlockedThisVisit_};
}

std::unique_ptr<Chore> PlayerBrain::Choose(double now) {
    // Expired entries go first, so a target whose rest has just ended can be picked in this same
    // look.
    leftAlone_.ForgetExpired(now);
    ChoreContext ctx = Context(now);
    for (ChoreRule rule : Priorities()) {
        if (std::unique_ptr<Chore> c = rule(ctx)) return c;
    }
    return nullptr;
}

void PlayerBrain::Tick() {
    const double now = app_.time().time;
    // While no cook is found this scans on every tick, without waiting for the interval.
    if (rescan_ || now >= nextScan_ || !view_.Cook()) Scan();
    characters::Humanoid_Player* cook = view_.Cook();
    if (!cook) return;
    cookPos_ = cook->transform().position();

    if (cook->ChefMode()) {
        // Cooking: stand still (a drag would cancel the run) until the station lets go.
        steering_.ClearTarget();
        steering_.Update(*cook);
        if (chore_) chore_->OnChefMode();
        return;
    }
    if (chore_) {
        const bool overdue = now - chore_->started > kChoreLimitSeconds;
        if (chore_->Over(Context(now)) || overdue) {
            // Example: a chore started at 100 s is overdue at 130.1 s. If it last made progress at
            // 120 s it is only dropped and may be chosen again at once; if at 110 s, 20.1 s have
            // passed without any, so its target is left alone too.
            if (chore_->gaveUp || (overdue && now - chore_->lastProgress > kStalledSeconds)) {
                if (const Component* target = chore_->Target()) {
                    leftAlone_.Remember(target, now);
                    if (logChores) {
                        Log::Info("autoplay {:.1f}s: gives up on {} ({}) for {:.0f}s", now,
                                  chore_->Name(), target->sceneObject().name(),
                                  LeaveAloneMemory::kRestSeconds);
                    }
                }
            }
            chore_.reset();
        }
    }
    if (!chore_ && now >= nextThink_) {
        nextThink_ = now + kThinkSeconds;
        chore_ = Choose(now);
        if (logChores && chore_) {
            const Component* target = chore_->Target();
            Log::Info("autoplay {:.1f}s: {} ({}), cash {}, carrying [{} ]", now, chore_->Name(),
                      target ? target->sceneObject().name() : "?", view_.Cash(), hands_.Describe());
        }
    }
    if (!chore_) {
        steering_.ClearTarget();
    } else {
        // Worked out anew each frame, as the hands may fill up on the way and then no zone needs
        // avoiding.
        steering_.SetKeepOut(KeepOut());
        walker_.Carry(*chore_, *cook, Context(now));
    }
    steering_.Update(*cook);
}

}  // namespace bistro::autoplay
