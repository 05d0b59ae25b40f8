/*
 * Puts the cook to work at a station that could run if it had a chef. The chore waits for
 * OnChefMode to set sawChefMode_; until then StepOutAndIn counts the attempts to be noticed, and
 * Done reads both to tell a finished turn from a hopeless one.
 */
#include "autoplay/chores/CookChore.h"

#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "autoplay/chores/StationRound.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingTable.h"
#include "kitchen/PlayerChefManager.h"
#include "platform/core/SceneObject.h"

namespace bistro::autoplay {

using platform::Component;

CookChore::CookChore(const Spot& spot, double now, kitchen::CookingTable* table)
    : Chore(spot, now), table_(table) {}

const Component* CookChore::Target() const {
    return table_.Get();
}

std::unique_ptr<Chore> CookChore::ChooseAt(ChoreContext& ctx, const StationNeed& need) {
    kitchen::CookingTable* table = need.table;
    // A station that cannot run yet is left to FetchChore and DeliverChore, which ask for the
    // opposite.
    if (!WantsCooking(need) || !table->CanRun()) return nullptr;
    kitchen::ChefManagerBase* cm = table->ChefManager();
    const kitchen::ChefManagerImpl* impl = cm->Impl();
    // Without a chef to be, it cooks by itself, or someone is at it.
    if (!impl || !impl->RequiresChef() || cm->HasMainChef() || cm->HasPlayerChef()) return nullptr;
    std::vector<const Component*> c;
    for (kitchen::PlayerChefManager* p : ctx.view.PlayerChefManagers()) {
        // The two objects may be nested either way round, so both directions are tried.
        if (IsUnder(&p->sceneObject(), &table->sceneObject()) ||
            IsUnder(&table->sceneObject(), &p->sceneObject()))
            c.push_back(p);
    }
    c.push_back(cm);
    return MakeChore<CookChore>(ctx, table, c);
}

bool CookChore::StepOutAndIn(double now) {
    // Once chef mode was seen, stepping out is no longer asked for.
    if (sawChefMode_ || now - arrivedAt <= kStepInSeconds) return false;
    ++stepIns_;
    return true;
}

bool CookChore::Done(const ChoreContext& /*ctx*/) {
    const kitchen::CookingTable* table = table_.Get();
    const kitchen::ChefManagerBase* cm = table->ChefManager();
    if (sawChefMode_) return true;  // the station has let go
    if (!cm || cm->HasMainChef() || cm->IsBusy()) return true;
    if (!table->CanRun()) return true;
    // Stepped in again and again, and the station never took the cook.
    gaveUp = stepIns_ > kIgnoredStepIns;
    return gaveUp;
}

}  // namespace bistro::autoplay
