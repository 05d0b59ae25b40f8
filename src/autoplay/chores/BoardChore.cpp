/*
 * Sends the cook to a travel point when the current world has nothing left to unlock, and holds it
 * there until travel starts or patience runs out. The current world is judged by its pads in the
 * view, the destination by its stored unlock ids.
 */
#include "autoplay/chores/BoardChore.h"

#include "autoplay/WorldView.h"
#include "frame/loading/WorldData.h"
#include "progression/Unlockable.h"
#include "worlds/WorldResetManager.h"
#include "worlds/WorldTrigger.h"

namespace bistro::autoplay {

using platform::Component;

namespace {
// Hidden pads count too, and a view without pads gives true.
bool AllUnlocked(const WorldView& view) {
    for (const progression::Unlockable* u : view.Unlockables())
        if (!u->IsUnlocked()) return false;
    return true;
}

// What the save knows of `world`: unvisited (no ids stored) counts as unfinished.
bool Unfinished(const frame::WorldData* world) {
    const std::vector<std::string> ids =
        worlds::WorldResetManager::GetWorldUnlockableIds(world->WorldNumber());
    if (ids.empty()) return true;
    for (const std::string& id : ids)
        if (!progression::Unlockable::GetIsUnlocked(id)) return true;
    return false;
}
}  // namespace

BoardChore::BoardChore(const Spot& spot, double now, worlds::WorldTrigger* point)
    : Chore(spot, now), point_(point) {}

const Component* BoardChore::Target() const {
    return point_.Get();
}

std::unique_ptr<Chore> BoardChore::Choose(ChoreContext& ctx) {
    const std::vector<worlds::WorldTrigger*> points = ctx.view.TravelPoints();
    if (points.empty() || !AllUnlocked(ctx.view)) return nullptr;
    for (worlds::WorldTrigger* p : points) {
        const frame::WorldData* target = p->TargetWorld();
        if (!target || p->IsTravelling()) continue;
        // Without an unlock in this visit, a destination with 12 stored ids qualifies only if at
        // least one is still locked.
        if (!ctx.unlockedThisVisit && !Unfinished(target)) continue;
        if (std::unique_ptr<Chore> c = MakeChore<BoardChore>(ctx, p, {p})) return c;
    }
    return nullptr;
}

// Over has checked the point before calling this. Stood is 0 during the walk, so only time on the
// point counts towards giving up.
bool BoardChore::Done(const ChoreContext& ctx) {
    if (point_->IsTravelling()) return true;
    gaveUp = Stood(ctx.now) > kBoardWaitSeconds;
    return gaveUp;
}

}  // namespace bistro::autoplay
