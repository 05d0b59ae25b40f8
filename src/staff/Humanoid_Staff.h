#pragma once
// A worker: a character walked by navigation. Its kinds run their work loops as sequences
// started whenever the worker's object is activated.
//
// Kinds that take turns among designer targets (porters, shelvers) share one loop: wait a
// frame, then forever stop, search the targets (idling at idlePosition between searches) and
// run the one found. Such a kind says how many targets it has, which are runnable and how one
// is run.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::platform {
class Transform;
}  // namespace bistro::platform

namespace bistro::staff {

class Humanoid_Staff : public characters::Humanoid {
public:
    static constexpr const char* kClassName = "Humanoid_Staff";
    static constexpr float kSearchPeriod = 0.5f;  // seconds between two target searches

    // The target run last by a kind that takes turns; the next search starts after it.
    int lastTargetIndex = 0;
    // Where the worker waits for work, and the hands it carries loads in. Only the kinds
    // that idle and carry (porters, shelvers, cleaners) describe them; the others leave both
    // empty.
    platform::Ref<platform::SceneObject> idlePosition;
    platform::Ref<StaffItemHolder_Typed> itemHolder;  // none: the one on this object

    StaffItemHolder_Typed* ItemHolder() const { return itemHolder.Get(); }
    // nullptr without an idle position: the worker waits wherever it stands.
    platform::Transform* IdlePosition() const;

    // The navigation movement on the same object, or nullptr when there is none.
    characters::Movement_NavMesh* Movement() {
        return dynamic_cast<characters::Movement_NavMesh*>(GetMovement());
    }

    // One cyclic search from lastTargetIndex + 1; the first runnable target becomes current.
    bool TrySelectTarget();

    // Everything the hands hold or are being handed is released and returns to its pool.
    void EmptyHands();
    // Takes the worker off the floor, at any point of its work, leaving nothing behind: a load
    // it has already handed over lands where it goes, its hands are emptied, then its object
    // is deactivated. Deactivating the object alone would send the dishes it carries back to
    // their pool while its hands, and the station a dish is flying to, still count them.
    void SwitchOff();

    template <class B>
    static void Describe(B& b) {
        characters::Humanoid::Describe(b);
    }

protected:
    // Takes the typed hands on this object when none are named; false, with an error naming
    // the worker's `kind`, when there are none.
    bool FindHands(const char* kind);
    // The component exists and its object is active in the hierarchy.
    static bool IsActive(const platform::Component* c);

    // The steps the work loops are made of; each does nothing without a movement.
    // Stands still: the destination becomes where the worker is.
    void Halt();
    // Heads for `point` (called every frame while going somewhere).
    void HeadFor(glm::vec3 point);
    bool IsWalking();
    // Heads for `spot`; once standing, a turning step toward the way `spot` faces.
    void StandAt(platform::Transform* spot);
    // One cyclic pass over `count` targets starting after `lastIndex`: the index of the first
    // for which `runnable` holds, or -1. Workers take turns this way so none is starved.
    static int NextRunnableTarget(int count, int lastIndex,
                                  const std::function<bool(int)>& runnable);

    // Starts the target loop afresh with hands that take nothing (from OnEnabled).
    void StartTargetLoop();
    // The target being run, or -1 while searching.
    int CurrentTargetIndex() const { return currentTarget_; }
    // The element of a kind's target list being run, or nullptr while searching.
    template <class Target>
    const Target* CurrentTargetIn(const std::vector<Target>& targets) const {
        if (currentTarget_ < 0 || currentTarget_ >= static_cast<int>(targets.size()))
            return nullptr;
        return &targets[static_cast<std::size_t>(currentTarget_)];
    }

    // What a kind that takes turns among targets tells the loop.
    virtual int TargetCount() const { return 0; }
    virtual bool IsTargetRunnable(int /*index*/) const { return false; }
    // Runs target `index` (a valid index); the loop empties the hands' allowed kinds after.
    virtual platform::Sequence RunTarget(int index);

private:
    // Lands every item under `t` (not descending into items) that its hands no longer hold.
    void LandHandedOver(platform::Transform& t);
    platform::Sequence TargetLoop();
    platform::Sequence SearchTarget();

    int currentTarget_ = -1;
};

}  // namespace bistro::staff
