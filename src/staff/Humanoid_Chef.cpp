/*
 * Walks a chef to its table's cook spot and makes it the station's main chef on arrival. Enabling
 * starts the walk as a sequence, and goingToTable keeps Update from steering until that walk ends.
 * From then on Update holds the chef on the spot each frame, and disabling gives the station up.
 */
#include "staff/Humanoid_Chef.h"

#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "kitchen/ChefManagerBase.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::staff {

using namespace bistro::platform;

kitchen::ChefManagerBase* Humanoid_Chef::Manager() const {
    kitchen::CookingTable* table = cookingTable.Get();
    return table ? table->ChefManager() : nullptr;
}

void Humanoid_Chef::GoToTable() {
    if (!isActiveAndEnabled()) return;
    // A walk still running is stopped first, so two walks never steer the same chef or share the
    // flag.
    StopSequence(walk_);
    walk_ = StartSequence("WalkToTable", WalkToTable());
}

Sequence Humanoid_Chef::WalkToTable() {
    goingToTable = true;
    co_await NextFrame();
    kitchen::ChefManagerBase* manager = Manager();
    if (!manager || !manager->ChefPosition()) {
        Log::Error("Chef '{}' has no station to cook at", sceneObject().name());
        goingToTable = false;
        co_return;
    }
    co_await characters::Movement_NavMeshExtensions::MoveAndRotateToTransform(
        Movement(), manager->ChefPosition());
    // The table may have gone while the chef walked.
    if (kitchen::ChefManagerBase* m = Manager()) m->SetMainChef(this);
    goingToTable = false;
}

void Humanoid_Chef::OnEnabled() {
    Humanoid_Staff::OnEnabled();
    GoToTable();
}

void Humanoid_Chef::Update() {
    if (goingToTable) return;
    kitchen::ChefManagerBase* manager = Manager();
    if (manager) StandAt(manager->ChefPosition());
}

void Humanoid_Chef::OnDisabled() {
    // The walk clears this flag only when it reaches one of its ends, so one cut short would leave
    // it set.
    goingToTable = false;
    // Only its own assignment: a second chef that was turned away must not unseat the first.
    if (kitchen::ChefManagerBase* manager = Manager(); manager && manager->MainChef() == this) {
        manager->SetMainChef(nullptr);
    }
    Humanoid_Staff::OnDisabled();
}

}  // namespace bistro::staff
