/*
 * Supplies the walking steps and the shared target loop that worker kinds build on. The loop
 * searches for a runnable target, hands its index to the kind's RunTarget, then clears the
 * selection and the hands' allowed items before searching again. currentTarget_ is set only while
 * a target is being run, whereas lastTargetIndex outlives the run so that the next search starts
 * after it. SwitchOff ends the work at any point, settling the items before the object is
 * deactivated.
 */
#include "staff/Humanoid_Staff.h"

#include <vector>

#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::staff {

using namespace bistro::platform;

Transform* Humanoid_Staff::IdlePosition() const {
    SceneObject* o = idlePosition.Get();
    return o ? &o->transform() : nullptr;
}

bool Humanoid_Staff::FindHands(const char* kind) {
    // Hands named in the data win; the object's own are looked up only when none are.
    if (!itemHolder) itemHolder = sceneObject().GetComponent<StaffItemHolder_Typed>();
    if (itemHolder) return true;
    Log::Error("{} '{}' has no typed staff hands", kind, sceneObject().name());
    return false;
}

bool Humanoid_Staff::IsActive(const Component* c) {
    return c && c->sceneObject().activeInHierarchy();
}

void Humanoid_Staff::Halt() {
    if (characters::Movement_NavMesh* m = Movement()) m->SetDestination(transform().position());
}

void Humanoid_Staff::HeadFor(glm::vec3 point) {
    if (characters::Movement_NavMesh* m = Movement()) m->SetDestination(point);
}

bool Humanoid_Staff::IsWalking() {
    characters::Movement_NavMesh* m = Movement();
    return m && m->IsMoving();
}

void Humanoid_Staff::StandAt(Transform* spot) {
    characters::Movement_NavMesh* m = Movement();
    if (!m || !spot) return;
    const glm::vec3 p = spot->position();
    m->SetDestination(p);
    // Turning waits until the walk has ended. The point looked at lies ahead of the spot, so the
    // worker ends up facing the way the spot does.
    if (!m->IsMoving()) m->GradualLookAt(p + spot->forward());
}

int Humanoid_Staff::NextRunnableTarget(int count, int lastIndex,
                                       const std::function<bool(int)>& runnable) {
    for (int i = 0; i < count; ++i) {
        // With three targets and lastIndex 0 the order is 1, 2, 0, so the target run last is tried
        // last. Adding count keeps the index in range for a negative lastIndex: -5 gives -4 % 3 =
        // -1, then 2. A count of zero never reaches the modulo.
        const int index = ((i + lastIndex + 1) % count + count) % count;
        if (runnable(index)) return index;
    }
    return -1;
}

bool Humanoid_Staff::TrySelectTarget() {
    const int index = NextRunnableTarget(TargetCount(), lastTargetIndex,
                                         [this](int i) { return IsTargetRunnable(i); });
    if (index < 0) return false;
    currentTarget_ = index;
    lastTargetIndex = index;
    return true;
}

void Humanoid_Staff::EmptyHands() {
    if (StaffItemHolder_Typed* hands = ItemHolder())
        for (items::IItem* item : hands->ForceReleaseAllItems())
            item->sceneObject().SetActive(false);
}

void Humanoid_Staff::SwitchOff() {
    // Must come before EmptyHands: handed-over items are told apart by the hands no longer holding
    // them. With the hands already emptied, a carried item still parented here would be landed
    // too.
    LandHandedOver(transform());
    EmptyHands();
    sceneObject().SetActive(false);
}

void Humanoid_Staff::LandHandedOver(Transform& t) {
    // Landing re-parents the item, so the children are read before any of them moves.
    const std::vector<Transform*> children(t.children().begin(), t.children().end());
    // May be null, in which case every item found below counts as handed over.
    const StaffItemHolder_Typed* hands = ItemHolder();
    for (Transform* child : children) {
        if (auto* item = child->sceneObject().GetComponent<items::IItem>()) {
            if (!hands || !hands->HasItem(item)) items::ItemHelper::Land(item);
        } else {
            LandHandedOver(*child);
        }
    }
}

void Humanoid_Staff::StartTargetLoop() {
    // A loop cut short in the middle of a run leaves its target selected.
    currentTarget_ = -1;
    if (StaffItemHolder_Typed* hands = ItemHolder()) hands->ResetAllowedItems();
    StartSequence("TargetLoop", TargetLoop());
}

Sequence Humanoid_Staff::RunTarget(int /*index*/) {
    co_return;
}

Sequence Humanoid_Staff::TargetLoop() {
    co_await NextFrame();
    for (;;) {
        const auto frame = app().time().frameCount;
        Halt();
        co_await SearchTarget();
        // The index is checked against the present count, since the target list can be changed
        // from outside.
        if (currentTarget_ >= 0 && currentTarget_ < TargetCount())
            co_await RunTarget(currentTarget_);
        if (StaffItemHolder_Typed* hands = ItemHolder()) hands->ResetAllowedItems();
        currentTarget_ = -1;
        // A task that ended at once (hands that take nothing) must not spin within a frame.
        if (app().time().frameCount == frame) co_await NextFrame();
    }
}

Sequence Humanoid_Staff::SearchTarget() {
    for (;;) {
        if (TrySelectTarget()) co_return;
        const double start = app().time().time;
        // The first search runs at once, and only a failed one waits. After a failure at 10.0 s
        // the next search comes on the first frame at or past 10.5 s, and the worker keeps heading
        // for its idle spot until then.
        while (app().time().time - start < kSearchPeriod) {
            StandAt(IdlePosition());
            co_await NextFrame();
        }
    }
}

}  // namespace bistro::staff
