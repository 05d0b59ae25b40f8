/*
 * Chooses the cook's next chore, walks the cook there and decides when to stop. Tick refreshes the
 * view when due, lets Done judge the current task, asks Choose for another when idle and has Carry
 * turn the task into a steering target. The choosers take a target from view_, gather the
 * components where standing may work it, and leave the spot to MakeTask. The stations act while
 * the cook stands there, so Done reads progress from cash, item counts and queues. Targets of
 * fruitless chores wait in resting_, where MakeTask refuses them.
 */
#include "autoplay/PlayerBrain.h"

#include <algorithm>
#include <climits>

#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerItemHolder.h"
#include "customers/CustomerQueue.h"
#include "customers/DiningSeat.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "customers/Register.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "items/DishInfo.h"
#include "items/GenericItemHolder.h"
#include "items/ItemGenerator.h"
#include "items/ItemHolderTransferManager.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingTable.h"
#include "kitchen/PlayerChefManager.h"
#include "kitchen/supply/DishWasher.h"
#include "kitchen/supply/TrashCan.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/physics/Collider.h"
#include "progression/Unlockable.h"

namespace bistro::autoplay {

using namespace bistro::platform;
using Component = platform::Component;

namespace {

// No chore takes longer than this, walking included; a stuck one is given up.
constexpr double kTaskLimit = 30.0;
// Cash on the piles worth a trip of its own.
constexpr int kWorthwhilePile = 25;

// Null matches nothing, not even another null, so a table without a dish is never paired with a
// serving table without one.
bool Same(const items::IItemInfo* a, const items::IItemInfo* b) {
    return a && b && (a == b || a->Equals(b));
}

// Distance on the ground: height is left out, so a raised counter is no farther than its foot.
float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Whether `o` is `ancestor` or lies under it.
bool Under(const SceneObject* o, const SceneObject* ancestor) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        if (&t->sceneObject() == ancestor) return true;
    }
    return false;
}

// A missing holder counts as empty, which lets callers add up stocks without checking each one.
int ItemsOf(const items::IItemHolder* h, const items::IItemInfo* kind) {
    return h ? h->GetUsableItemCount(kind) : 0;
}

}  // namespace

// With no default case, compilers that check enum switches can point at a new chore that lacks a
// name.
const char* PlayerBrain::ChoreName(Chore c) {
    switch (c) {
        case Chore::None:
            return "none";
        case Chore::PayPad:
            return "pay a pad";
        case Chore::Collect:
            return "collect cash";
        case Chore::Register:
            return "check customers out";
        case Chore::Fetch:
            return "fetch an ingredient";
        case Chore::Deliver:
            return "bring ingredients";
        case Chore::Cook:
            return "cook";
        case Chore::PickDishes:
            return "take dishes";
        case Chore::Serve:
            return "serve";
        case Chore::ClearPlates:
            return "clear plates";
        case Chore::DropPlates:
            return "drop plates";
        case Chore::Trash:
            return "throw away";
    }
    return "?";
}

// ------------------------------------------------------------------ what the cook carries

items::IItemHolder* PlayerBrain::Hands() const {
    characters::Humanoid_Player* cook = view_.Cook();
    return cook ? cook->GetItemHolder() : nullptr;
}

int PlayerBrain::Carried(const items::IItemInfo* kind) const {
    return ItemsOf(Hands(), kind);
}

// Zero without a cook as well as with full hands. It is based on the total count, while Carried
// asks for the usable count, so the two need not add up to the capacity.
int PlayerBrain::FreeHands() const {
    const items::IItemHolder* h = Hands();
    return h ? std::max(0, h->Capacity() - h->TotalItemCount()) : 0;
}

namespace {
// Hands that are not a GenericItemHolder count as carrying nothing. `pred` must accept null, since
// an item's info is passed on unchecked; the dynamic_cast in CarriesDish turns null into false.
template <class F>
bool AnyCarried(const items::IItemHolder* hands, F&& pred) {
    const auto* g = dynamic_cast<const items::GenericItemHolder*>(hands);
    if (!g) return false;
    for (const Ref<items::IItem>& r : g->Items()) {
        if (const items::IItem* i = r.Get(); i && pred(i->ItemInfo())) return true;
    }
    return false;
}
}  // namespace

bool PlayerBrain::CarriesDish() const {
    return AnyCarried(
        Hands(), [](const items::IItemInfo* k) { return dynamic_cast<const items::DishInfo*>(k); });
}

// The first seat that names a dirty dish settles the kind for all plate chores. Without one,
// CarriesPlates is false.
const items::IItemInfo* PlayerBrain::DirtyPlateKind() const {
    for (customers::DiningSeat* s : view_.Seats()) {
        if (s->dirtyDishInfo) return s->dirtyDishInfo;
    }
    return nullptr;
}

bool PlayerBrain::CarriesPlates() const {
    const items::IItemInfo* plate = DirtyPlateKind();
    return plate && Carried(plate) > 0;
}

// Counts cash piles only, and a negative count as zero, so one pile cannot lower the sum of the
// others.
int PlayerBrain::StackedCash() const {
    int n = 0;
    for (economy::ResourceStack* s : view_.Stacks()) {
        if (s->resource == view_.CashKind()) n += std::max(0, s->ResourceCount());
    }
    return n;
}

namespace {
// Where to stand for a drop point: a transfer into its holder, the holder, the point itself.
std::vector<const Component*> DropCandidates(const WorldView& view, const Component* point,
                                             const items::IItemHolder* holder) {
    std::vector<const Component*> c;
    for (items::ItemHolderTransferManager* m : view.Transfers()) {
        if (holder && m->itemHolder.Get() == holder) c.push_back(m);
    }
    // The point follows the transfers, so the front of the list is a transfer when one serves this
    // holder. Callers that use front() as the task's target get that transfer, not the washer or
    // the bin.
    c.push_back(point);
    if (holder) c.push_back(holder);
    return c;
}
}  // namespace

// Takes the first washer with room. An empty list means plates have nowhere to go, and
// ChooseClearPlates then leaves them on the tables.
std::vector<const Component*> PlayerBrain::PlateDrops() const {
    for (kitchen::DishWasher* w : view_.Washers()) {
        const items::IItemHolder* h = w->ItemHolder();
        if (h && h->HasCapacity()) return DropCandidates(view_, w, h);
    }
    return {};
}

std::vector<const Component*> PlayerBrain::TrashDrops() const {
    // Returns on the first pass, so the first bin in the view is used, with no test for room.
    for (kitchen::TrashCan* t : view_.TrashCans()) return DropCandidates(view_, t, t->ItemHolder());
    return {};
}

// ------------------------------------------------------------------ the loop

void PlayerBrain::Scan() {
    view_.Rescan();
    spots_.Rescan();
    rescan_ = false;
    nextScan_ = app_.time().time + kScanInterval;
}

// Order matters here: the scan comes first so that Done and Choose work on the current view,
// cookPos_ is set before the choosers measure from it, and the steering is updated last, once the
// target is settled.
void PlayerBrain::Tick() {
    const double now = app_.time().time;
    // While the view has no cook this scans on each tick, so a cook is found as soon as one can
    // be.
    if (rescan_ || now >= nextScan_ || !view_.Cook()) Scan();
    characters::Humanoid_Player* cook = view_.Cook();
    if (!cook) return;
    cookPos_ = cook->transform().position();

    if (cook->ChefMode()) {
        // Cooking: stand still (a drag would cancel the run) until the station lets go.
        steering_.ClearTarget();
        steering_.Update(*cook);
        // Lets Done tell a run that has ended from one that never began. The return below also
        // keeps the time limit from ending the task during the run.
        if (task_.chore == Chore::Cook) task_.sawChefMode = true;
        return;
    }
    if (task_.chore != Chore::None) {
        const bool overdue = now - task_.started > kTaskLimit;
        // Done is called first even for an overdue task, because it refreshes gaveUp and
        // lastProgress for the test below. An overdue chore that still makes progress just ends,
        // and may be chosen again.
        if (Done(task_) || overdue) {
            // A chore that keeps the cook waiting for nothing is dropped for a while, as a
            // person would go and do something else: taken up again at once, it would hold
            // the cook there for ever.
            if (task_.gaveUp || (overdue && now - task_.lastProgress > kPatience))
                GiveUp(task_, now);
            task_ = Task{};
        }
    }
    // Limits choosing to once per think interval, so after a chore ends the cook may stand idle
    // until the next one is due.
    if (task_.chore == Chore::None && now >= nextThink_) {
        nextThink_ = now + kThinkInterval;
        task_ = Choose();
        if (logChores && task_.chore != Chore::None) {
            const Component* target = task_.target.Get();
            std::string carried;
            if (const auto* g = dynamic_cast<const items::GenericItemHolder*>(Hands())) {
                for (const Ref<items::IItem>& r : g->Items()) {
                    if (const items::IItem* i = r.Get(); i && i->ItemInfo())
                        carried += " " + i->ItemInfo()->Id();
                }
            }
            Log::Info("autoplay {:.1f}s: {} ({}), cash {}, carrying [{} ]", now,
                      ChoreName(task_.chore), target ? target->sceneObject().name() : "?",
                      view_.Cash(), carried);
        }
    }
    if (task_.chore == Chore::None) {
        steering_.ClearTarget();
    } else {
        Carry(task_);
    }
    steering_.Update(*cook);
}

// Needs a cook and a chore, both checked by Tick. Its result is the steering target and arrivedAt,
// which is negative while the cook is not standing at the spot and otherwise the time from which
// Done counts.
void PlayerBrain::Carry(Task& t) {
    characters::Humanoid_Player* cook = view_.Cook();
    const Collider* body = cook->sceneObject().GetComponent<Collider>();
    // A cook without a collider is given a box reaching 0.3 to each side of its position.
    const Aabb box =
        body ? body->bounds() : Aabb{cookPos_ - glm::vec3(0.3f), cookPos_ + glm::vec3(0.3f)};
    const bool inside = Spots::Inside(t.spot, box);
    const double now = app_.time().time;

    if (t.steppingOut) {
        // Out of the volume and back in, so that the station sees the cook arrive.
        if (!inside) {
            // Falls through to the walk at the end, which heads back to the spot in this same
            // tick.
            t.steppingOut = false;
        } else {
            const glm::vec3 c = (t.spot.volume.min + t.spot.volume.max) * 0.5f;
            glm::vec3 d = cookPos_ - c;
            d.y = 0;
            // At the very centre there is no direction to leave by, and normalizing a zero vector
            // would give no usable one, so +x is taken.
            if (glm::length(d) < 1e-3f) d = glm::vec3(1, 0, 0);
            const glm::vec3 half = (t.spot.volume.max - t.spot.volume.min) * 0.5f;
            // Straight away from the centre, past the longer half side: a volume of 2 by 4 has
            // half sides 1 and 2, so the point lies 2.8 from its centre.
            const glm::vec3 out = c + glm::normalize(d) * (std::max(half.x, half.z) + 0.8f);
            // The point may lie off the walkable mesh, so the nearby mesh position is preferred
            // and the raw point used when there is none.
            const auto hit =
                NavMeshQuery::SamplePosition(app_, glm::vec3(out.x, t.spot.point.y, out.z), 2.0f);
            steering_.SetTarget(hit ? hit->position : out, 0.2f);
            return;
        }
    }
    if (inside) {
        // Set on the first tick inside only, so the standing time keeps growing. The progress
        // marks start here too, which keeps the walk out of the waiting time.
        if (t.arrivedAt < 0) {
            t.arrivedAt = now;
            t.lastProgress = now;
            t.lastCash = view_.Cash();
        }
        // Standing still is what makes the stations act.
        steering_.ClearTarget();
        // Still no chef mode after 0.6 s, so the cook steps out and enters again. Clearing
        // arrivedAt restarts the wait, and Done gives up at the fourth re-entry.
        if (t.chore == Chore::Cook && !t.sawChefMode && now - t.arrivedAt > 0.6) {
            t.steppingOut = true;
            t.arrivedAt = -1;
            ++t.reentries;
        }
        return;
    }
    steering_.SetTarget(t.spot.point, 0.15f);
    // A spot without a volume, or one the mesh does not reach: as near as it gets must do.
    if (!steering_.Arrived()) {
        // A cook pushed off the spot starts its standing time afresh on return.
        t.arrivedAt = -1;
    } else if (t.arrivedAt < 0) {
        t.arrivedAt = now;
        t.lastProgress = now;
        t.lastCash = view_.Cash();
    }
}

// Not a pure test: it also updates the task's progress marks and gaveUp. True with gaveUp set
// makes Tick rest the target; true without it leaves the target free for the next choice. The
// static_casts hold because each chooser pairs its chore with one target type. DropPlates and
// Trash may target a transfer, so their cases never cast.
bool PlayerBrain::Done(Task& t) {
    const double now = app_.time().time;
    const Component* target = t.target.Get();
    // Comes before the casts below: a target that is gone or switched off ends the chore without
    // being read.
    if (!target || !target->isActiveAndEnabled()) return true;
    const bool standing = t.arrivedAt >= 0;
    // Zero while walking, so the limits on `stood` below apply only at the spot.
    const double stood = standing ? now - t.arrivedAt : 0.0;
    switch (t.chore) {
        case Chore::None:
            return true;
        case Chore::PayPad: {
            const auto* u = static_cast<const progression::Unlockable*>(target);
            if (u->IsUnlocked() || !u->IsAvailable()) return true;
            if (!standing) return false;
            if (view_.Cash() <= 0) return true;
            // No payment for a while: the pad takes no more (or the cook is off it).
            if (view_.Cash() != t.lastCash) {
                // Income counts as progress too, since any change in cash restarts the wait. If
                // cash last changed at 10.0 s, the chore ends after 12.5 s.
                t.lastCash = view_.Cash();
                t.lastProgress = now;
            }
            return now - t.lastProgress > 2.5;
        }
        case Chore::Collect:
            // An emptied pile ends the trip even on the way there.
            return static_cast<const economy::ResourceStack*>(target)->ResourceCount() <= 0 ||
                   stood > 4.0;
        case Chore::Register: {
            const auto* r = static_cast<const customers::Register*>(target);
            const customers::CustomerQueue* q = r->queue.Get();
            // A cashier who takes over, or a line that empties, ends the chore without resting the
            // register.
            if (r->IsCashierPresent() || !q || q->PendingCustomers.empty()) return true;
            if (!standing) return false;
            // Progress is a new head of the line: the last one paid.
            const Component* head = q->PendingCustomers.front().Get();
            if (head != t.waitingFor.Get()) {
                t.waitingFor = Ref<Component>(const_cast<Component*>(head));
                t.lastProgress = now;
            }
            t.gaveUp = now - t.lastProgress > kPatience;
            return t.gaveUp;
        }
        case Chore::Fetch: {
            const auto* shelf = static_cast<const items::ItemGenerator*>(target);
            const items::TypedItemHolder* h = shelf->itemHolder.Get();
            // Time for the shelf to make the wanted items, plus half a second, but at least 2 s.
            // An interval of 1.5 and 3 wanted give 5 s; 0.2 and 2 give 0.9, raised to 2.
            const double patience =
                std::max(2.0, static_cast<double>(shelf->spawnInterval) * t.want + 0.5);
            if (Carried(t.kind) >= t.want) return true;
            if (FreeHands() > 0 && h && stood <= patience) return false;
            // Hands filled on the way by other shelves, or the shelf gave nothing: this
            // trip is no use, and the same trip again would end the same way.
            t.gaveUp = Carried(t.kind) <= t.had;
            return true;
        }
        case Chore::Deliver: {
            const auto* table = static_cast<const kitchen::CookingTable*>(target);
            // Looks for a holder that has room for something in hand. Once none is left the
            // delivery is over, even if other items are still carried.
            bool anyToGive = false;
            for (const auto& ref : table->IngredientHolders()) {
                const kitchen::CookingTableIngredientHolder* h = ref.Get();
                if (h && h->HasCapacity() && Carried(h->ingredientInfo) > 0) anyToGive = true;
            }
            return !anyToGive || stood > 3.0;
        }
        case Chore::Cook: {
            const auto* table = static_cast<const kitchen::CookingTable*>(target);
            const kitchen::ChefManagerBase* cm = table->ChefManager();
            if (t.sawChefMode) return true;  // the station has let go
            // Someone else has the station, or it is already running. That is no failure, so the
            // table is not rested.
            if (!cm || cm->HasMainChef() || cm->IsBusy()) return true;
            if (!table->CanRun()) return true;
            // Stepped in again and again, and the station never took the cook.
            t.gaveUp = t.reentries > 3;
            return t.gaveUp;
        }
        case Chore::PickDishes: {
            const auto* table = static_cast<const kitchen::CookingTable*>(target);
            const items::TypedItemHolder* h = table->DishHolder();
            // Also true when the dishes are gone before the cook arrives, in which case the table
            // rests only if the hands are full.
            const bool done = !h || !h->HasUsableItem() || FreeHands() == 0 || stood > 3.0;
            // Hands filled on the way by other holders before a dish was taken: the same trip
            // again would end the same way.
            t.gaveUp = done && FreeHands() == 0 && Carried(t.kind) <= t.had;
            return done;
        }
        case Chore::Serve: {
            const auto* dt = static_cast<const customers::DishTable*>(target);
            const items::TypedItemHolder* h = dt->itemHolder.Get();
            return !h || !h->HasCapacity() || Carried(dt->dish) == 0 || stood > 4.0;
        }
        case Chore::ClearPlates: {
            const auto* table = static_cast<const customers::DiningTable*>(target);
            // Uses the same test as ChooseClearPlates. If the two differed, a table could be
            // chosen and dropped again at each think.
            bool dirty = false;
            for (const auto& s : table->seats) {
                const customers::DiningSeat* seat = s.Get();
                if (seat && !seat->IsOccupied() && seat->ItemHolder() &&
                    seat->ItemHolder()->TotalItemCount() > 0)
                    dirty = true;
            }
            return !dirty || FreeHands() == 0 || stood > 4.0;
        }
        case Chore::DropPlates:
            return !CarriesPlates() || stood > 5.0;
        case Chore::Trash: {
            const items::IItemHolder* h = Hands();
            return !h || h->TotalItemCount() == 0 || stood > 4.0;
        }
    }
    return true;
}

void PlayerBrain::GiveUp(const Task& t, double now) {
    if (!t.target) return;
    // The entry is for the target, not for the chore. A cooking table given up for cooking is
    // therefore refused for dish pickup and delivery as well until the time is over.
    resting_.push_back({t.target, now + kRestAfterGivingUp});
    if (logChores) {
        Log::Info("autoplay {:.1f}s: gives up on {} ({}) for {:.0f}s", now, ChoreName(t.chore),
                  t.target->sceneObject().name(), kRestAfterGivingUp);
    }
}

// Checks the time itself, so an entry that has run out no longer counts even before Choose removes
// it.
bool PlayerBrain::IsResting(const Component* target) const {
    const double now = app_.time().time;
    for (const Resting& r : resting_) {
        if (r.target.Get() == target && now < r.until) return true;
    }
    return false;
}

// Leaves `t` alone on failure, which lets Choose try one chooser after another on the same task.
// Success resets `t`, so kind, want and had must be set after this call.
bool PlayerBrain::MakeTask(Task& t, Chore chore, const Component* target,
                           std::vector<const Component*> candidates) {
    if (!target || IsResting(target)) return false;
    std::optional<Spot> spot = spots_.For(candidates, cookPos_);
    if (!spot) return false;
    t = Task{};
    t.chore = chore;
    t.target = Ref<Component>(const_cast<Component*>(target));
    t.spot = *spot;
    t.started = app_.time().time;
    return true;
}

// ------------------------------------------------------------------ choices

PlayerBrain::Task PlayerBrain::Choose() {
    const double now = app_.time().time;
    // Clears entries that have run out or lost their target, so the list does not grow through a
    // long run.
    std::erase_if(resting_, [now](const Resting& r) { return !r.target || now >= r.until; });
    Task t;
    // The || chain is the order of priority, and the first chooser to succeed ends it. What is in
    // the hands goes first, since it blocks other work, then a pad that can be paid in full, then
    // waiting customers.
    if (ChooseServe(t) || ChooseDropPlates(t) || ChoosePad(t, false) || ChooseRegister(t)) return t;
    bool freeSeat = false;
    for (customers::DiningSeat* s : view_.Seats()) {
        if (s->IsAvailable()) freeSeat = true;
    }
    // With no seat available, dirty tables hold up new guests, so clearing moves ahead of cash and
    // cooking. Otherwise it waits its turn below.
    if (!freeSeat && ChooseClearPlates(t)) return t;
    int cheapest = INT_MAX;
    for (progression::Unlockable* u : view_.PayablePads())
        cheapest = std::min(cheapest, u->RemainingPrice());
    // Worth a walk: a pile that pays for the next pad, or a good handful.
    const bool padInReach = cheapest != INT_MAX && view_.Cash() + StackedCash() >= cheapest;
    if (ChooseCollect(t, padInReach ? 1 : kWorthwhilePile)) return t;
    // Lesser work, down to paying part of a pad's price when nothing else is left to do.
    if (ChooseCooking(t) || ChooseClearPlates(t) || ChooseCollect(t, 1) || ChooseTrash(t) ||
        ChoosePad(t, true))
        return t;
    return Task{};
}

bool PlayerBrain::ChooseServe(Task& t) {
    if (!CarriesDish()) return false;
    customers::DishTable* best = nullptr;
    float bestDistance = 1e30f;
    for (customers::DishTable* dt : view_.DishTables()) {
        const items::TypedItemHolder* h = dt->itemHolder.Get();
        // Only tables with room for the very dish in hand qualify; the nearest of them wins.
        if (!h || !h->HasCapacity() || Carried(dt->dish) == 0) continue;
        const float d = Flat(dt->transform().position(), cookPos_);
        if (d < bestDistance) {
            bestDistance = d;
            best = dt;
        }
    }
    if (!best) return false;
    std::vector<const Component*> c;
    for (items::ItemHolderTransferManager* m : view_.Transfers()) {
        if (m->itemHolder.Get() == best->itemHolder.Get()) c.push_back(m);
    }
    c.push_back(best);
    c.push_back(best->itemHolder.Get());
    return MakeTask(t, Chore::Serve, best, c);
}

bool PlayerBrain::ChooseDropPlates(Task& t) {
    if (!CarriesPlates()) return false;
    // Only the washer takes plates; a bin hands them back.
    const std::vector<const Component*> drops = PlateDrops();
    if (drops.empty()) return false;
    return MakeTask(t, Chore::DropPlates, drops.front(), drops);
}

// With `partial` false the purse must cover the whole remaining price. With it true, any cash
// above zero will do.
bool PlayerBrain::ChoosePad(Task& t, bool partial) {
    const int cash = view_.Cash();
    if (cash <= 0) return false;
    progression::Unlockable* best = nullptr;
    for (progression::Unlockable* u : view_.PayablePads()) {
        // The cheapest first; among equals, the scene's (the designed) order.
        if (!best || u->RemainingPrice() < best->RemainingPrice()) best = u;
    }
    if (!best || (!partial && cash < best->RemainingPrice())) return false;
    // The cook stands at the trigger, but the target is the pad, because Done asks the pad whether
    // it is unlocked.
    return MakeTask(t, Chore::PayPad, best, {best->unlockTrigger.Get()});
}

bool PlayerBrain::ChooseRegister(Task& t) {
    for (customers::Register* r : view_.Registers()) {
        const customers::CustomerQueue* q = r->queue.Get();
        if (r->IsCashierPresent() || !q || q->PendingCustomers.empty()) continue;
        // A register that is resting or has no spot does not end the search; the next one is
        // tried.
        if (MakeTask(t, Chore::Register, r, {r})) return true;
    }
    return false;
}

bool PlayerBrain::ChooseClearPlates(Task& t) {
    if (FreeHands() == 0 || PlateDrops().empty()) return false;
    for (customers::DiningTable* table : view_.DiningTables()) {
        for (const auto& s : table->seats) {
            const customers::DiningSeat* seat = s.Get();
            if (!seat || seat->IsOccupied() || !seat->ItemHolder() ||
                seat->ItemHolder()->TotalItemCount() == 0)
                continue;
            // The task covers the whole table, so standing at the table or at any of its seats
            // will do, and Done checks all the seats.
            std::vector<const Component*> c{table};
            for (const auto& s2 : table->seats) c.push_back(s2.Get());
            return MakeTask(t, Chore::ClearPlates, table, c);
        }
    }
    return false;
}

// Picks the nearest pile of at least `minimum`, not the largest: with a minimum of 25, a pile of
// 30 two units away beats one of 200 at five.
bool PlayerBrain::ChooseCollect(Task& t, int minimum) {
    economy::ResourceStack* best = nullptr;
    float bestDistance = 1e30f;
    for (economy::ResourceStack* s : view_.Stacks()) {
        if (s->resource != view_.CashKind() || s->ResourceCount() < minimum) continue;
        const float d = Flat(s->transform().position(), cookPos_);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    if (!best) return false;
    // The pile and the places that may hand over its cash are linked by their resource manager, so
    // whatever shares it is a candidate to stand at.
    const economy::ResourceManager* m = best->resourceManager.Get();
    std::vector<const Component*> c;
    for (economy::ResourceOffloader* o : view_.Offloaders()) {
        if (o->resourceManager.Get() == m) c.push_back(o);
    }
    for (customers::Register* r : view_.Registers()) {
        if (r->resourceManager.Get() == m) c.push_back(r);
    }
    for (customers::DiningTable* table : view_.DiningTables()) {
        for (const auto& s : table->seats) {
            if (s && s->resourceManager.Get() == m) {
                c.push_back(s.Get());
                c.push_back(table);
            }
        }
    }
    if (m) c.push_back(m);
    c.push_back(best);
    return MakeTask(t, Chore::Collect, best, c);
}

// Works in two passes. The first scores each table by how short its dish is; the second goes from
// the highest score down and takes the first step possible: pick up dishes, cook, fetch, then
// deliver.
bool PlayerBrain::ChooseCooking(Task& t) {
    struct Need {
        kitchen::CookingTable* table;
        int score;
    };
    std::vector<Need> needs;
    const std::vector<customers::DishTable*> dishTables = view_.DishTables();
    const std::vector<kitchen::CookingTable*> tables = view_.CookingTables();
    for (kitchen::CookingTable* table : tables) {
        const items::IItemInfo* dish = table->DishInfo();
        if (!table->ChefManager() || !table->DishHolder() || !dish) continue;
        int stock = Carried(dish), room = 0;
        bool served = false;
        for (customers::DishTable* dt : dishTables) {
            if (!Same(dt->dish, dish) || !dt->itemHolder) continue;
            served = true;
            stock += ItemsOf(dt->itemHolder.Get(), dish);
            room += dt->itemHolder->Capacity();
        }
        // A dish that no serving table offers has nowhere to go, so its cooking table is left out.
        if (!served) continue;
        for (kitchen::CookingTable* other : tables) {
            if (Same(other->DishInfo(), dish)) {
                stock += ItemsOf(other->DishHolder(), dish);
                // A busy station counts as one more dish on the way, so two tables with the same
                // dish do not both cook for one customer.
                if (const kitchen::ChefManagerBase* cm = other->ChefManager(); cm && cm->IsBusy())
                    ++stock;
            }
        }
        // What customers wait for, or else a small stock on the serving table.
        const int score = std::max(view_.WaitingFor(dish) - stock, std::min(room, 2) - stock);
        needs.push_back({table, score});
    }
    // The stable sort keeps the view's order among equal scores, so the choice does not waver
    // between them.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& a, const Need& b) { return a.score > b.score; });

    for (const Need& n : needs) {
        kitchen::CookingTable* table = n.table;
        kitchen::ChefManagerBase* cm = table->ChefManager();
        items::TypedItemHolder* dishHolder = table->DishHolder();
        const items::IItemInfo* dish = table->DishInfo();

        // Finished dishes first: they are what customers wait for.
        bool servingRoom = false;
        for (customers::DishTable* dt : dishTables) {
            if (Same(dt->dish, dish) && dt->itemHolder && dt->itemHolder->HasCapacity())
                servingRoom = true;
        }
        // Tested before the score, because finished dishes count as stock: a table whose dishes
        // cover the demand scores 0 or less and would otherwise never be emptied.
        if (dishHolder->HasUsableItem() && servingRoom && FreeHands() > 0) {
            std::vector<const Component*> c;
            for (items::ItemHolderTransferManager* m : view_.Transfers()) {
                if (m->itemHolder.Get() == dishHolder) c.push_back(m);
            }
            c.push_back(dishHolder);
            if (MakeTask(t, Chore::PickDishes, table, c)) {
                t.kind = table->DishInfo();
                t.had = Carried(t.kind);
                return true;
            }
        }
        if (n.score <= 0 || cm->IsBusy()) continue;

        if (table->CanRun()) {
            const kitchen::ChefManagerImpl* impl = cm->Impl();
            // The cook is needed only where the station requires a chef and has neither a main
            // chef nor a player at it.
            if (impl && impl->RequiresChef() && !cm->HasMainChef() && !cm->HasPlayerChef()) {
                std::vector<const Component*> c;
                for (kitchen::PlayerChefManager* p : view_.PlayerChefManagers()) {
                    // The player's manager may sit below the table in the hierarchy or above it,
                    // so both directions are tried.
                    if (Under(&p->sceneObject(), &table->sceneObject()) ||
                        Under(&table->sceneObject(), &p->sceneObject()))
                        c.push_back(p);
                }
                c.push_back(cm);
                if (MakeTask(t, Chore::Cook, table, c)) return true;
            }
            continue;  // it cooks by itself, or someone is at it
        }

        // Ingredients: one trip round the shelves for every missing kind not in hand yet,
        // then one delivery of everything.
        std::vector<const Component*> deliverAt;
        bool carriesUseful = false;
        struct Missing {
            const items::IItemInfo* kind;
            int room;
        };
        std::vector<Missing> missing;
        for (const auto& ref : table->IngredientHolders()) {
            kitchen::CookingTableIngredientHolder* h = ref.Get();
            if (!h) continue;
            for (items::ItemHolderTransferManager* m : view_.Transfers()) {
                if (m->itemHolder.Get() == h) deliverAt.push_back(m);
            }
            deliverAt.push_back(h);
            if (h->HasCapacity() && Carried(h->ingredientInfo) > 0) carriesUseful = true;
            // A kind already in hand is not missing. After one fetch the next choice therefore
            // moves on to the next kind, which is how the round of the shelves comes about, one
            // task per shelf.
            if (!h->HasUsableItem() && Carried(h->ingredientInfo) == 0)
                missing.push_back({h->ingredientInfo, h->Capacity() - h->TotalItemCount()});
        }
        deliverAt.push_back(table);
        for (const Missing& m : missing) {
            if (FreeHands() == 0) break;
            items::ItemGenerator* shelf = nullptr;
            for (items::ItemGenerator* g : view_.Shelves()) {
                if (!Same(g->itemInfo, m.kind) || !g->itemHolder) continue;
                // Of the shelves with this kind, the one with the most usable items wins, and the
                // first of them on a tie.
                if (!shelf ||
                    g->itemHolder->UsableItemCount() > shelf->itemHolder->UsableItemCount())
                    shelf = g;
            }
            if (!shelf) continue;
            // Room in hand shared among the kinds still to fetch, as much as the tray takes.
            const int share =
                std::max(1, FreeHands() / std::max(1, static_cast<int>(missing.size())));
            // Six free hands and two missing kinds give a share of 3, cut to 2 if the tray has
            // room for 2. The clamp needs an upper bound of at least 1, which the check for free
            // hands above ensures.
            const int want = std::clamp(std::min(share, m.room), 1, FreeHands());
            std::vector<const Component*> c;
            for (items::ItemHolderTransferManager* tm : view_.Transfers()) {
                if (tm->itemHolder.Get() == shelf->itemHolder.Get()) c.push_back(tm);
            }
            c.push_back(shelf->itemHolder.Get());
            c.push_back(shelf);
            if (MakeTask(t, Chore::Fetch, shelf, c)) {
                t.kind = m.kind;
                t.want = want;
                t.had = Carried(m.kind);
                return true;
            }
        }
        // Reached when no fetch could be set up: nothing is missing, the hands are full, or no
        // shelf can be used. What is in hand is then brought anyway.
        if (carriesUseful && MakeTask(t, Chore::Deliver, table, deliverAt)) return true;
    }
    return false;
}

// Comes late in Choose, after serving, cooking and plates have found no use for the load. Done
// then keeps the cook at the bin until the hands are empty or 4 s have passed.
bool PlayerBrain::ChooseTrash(Task& t) {
    // Full hands that nothing takes; plates on top would block the bin.
    if (FreeHands() > 0 || CarriesPlates()) return false;
    std::vector<const Component*> drops = TrashDrops();
    if (drops.empty()) return false;
    return MakeTask(t, Chore::Trash, drops.front(), drops);
}

}  // namespace bistro::autoplay
