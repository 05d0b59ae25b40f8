/*
 * Builds coroutines that walk a navigating character to a place and turn it to a wanted facing.
 * The public functions convert their pointers to handles and return a private sequence; Move and
 * Align do the work frame by frame, and the others chain them. A character that is missing or
 * disappears ends the sequence early without an error, so completion alone does not prove that it
 * arrived.
 */
#include "characters/humanoids/Movement_NavMeshExtensions.h"

#include "characters/humanoids/INavMeshMovement.h"
#include "characters/humanoids/Turning.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::characters {

using namespace bistro::platform;

// The coroutines hold handles, never the raw pointers they were given: they resume frames
// later, when either object may be gone.
namespace {

INavMeshMovement* Resolve(const Ref<Component>& movement) {
    // The interface is not itself a Component, so the handle holds the component and the cast gets
    // the interface back; an empty handle yields null.
    return dynamic_cast<INavMeshMovement*>(movement.Get());
}

Ref<Component> RefOf(INavMeshMovement* agent) {
    return agent ? Ref<Component>(&agent->MovementComponent()) : Ref<Component>();
}

Ref<SceneObject> RefOf(Transform* reference) {
    return reference ? Ref<SceneObject>(&reference->sceneObject()) : Ref<SceneObject>();
}

// Parameters are taken by value so that the coroutine keeps its own copies while suspended; a
// reference could outlive what it refers to.
Sequence Move(Ref<Component> movement, glm::vec3 position) {
    INavMeshMovement* agent = Resolve(movement);
    if (!agent) co_return;
    agent->SetDestination(position);
    for (;;) {
        agent = Resolve(movement);
        // A character that may not move reports false, so freezing it partway ends the wait short
        // of the destination.
        if (!agent || !agent->IsMoving()) co_return;
        co_await NextFrame();
    }
}

Sequence Align(Ref<Component> movement, glm::vec3 position, glm::vec3 forward) {
    // For a character standing at position, looking at this point is the same as facing along
    // forward.
    const glm::vec3 lookPoint = position + forward;
    for (;;) {
        INavMeshMovement* agent = Resolve(movement);
        if (!agent) co_return;
        const glm::vec3 facing = agent->MovementTransform().forward();
        // Written as "not greater" so that a NaN angle ends the loop instead of keeping it
        // turning.
        if (!(Turning::Angle(facing, forward) > Movement_NavMeshExtensions::kAlignedAngle))
            co_return;
        agent->GradualLookAt(lookPoint);
        co_await NextFrame();
    }
}

Sequence AlignWith(Ref<Component> movement, Ref<SceneObject> reference) {
    SceneObject* r = reference.Get();
    if (!r) co_return;
    // Position and facing are copied here, so the turn does not follow a reference that moves
    // meanwhile, and r is not used after the wait.
    co_await Align(movement, r->transform().position(), r->transform().forward());
}

Sequence MoveAndAlignWith(Ref<Component> movement, Ref<SceneObject> reference) {
    SceneObject* r = reference.Get();
    if (!r) co_return;
    co_await Move(movement, r->transform().position());
    // Passes the handle on, not r, which may be gone after the walk. The reference is read again,
    // so the turn uses the facing it has by then.
    co_await AlignWith(movement, reference);
}

Sequence MoveAndAlign(Ref<Component> movement, glm::vec3 position, glm::vec3 forward) {
    co_await Move(movement, position);
    // The turn starts however the walk ended, even if the character was stopped before arriving.
    co_await Align(movement, position, forward);
}

}  // namespace

Sequence Movement_NavMeshExtensions::MoveToPosition(INavMeshMovement* agent, glm::vec3 position) {
    return Move(RefOf(agent), position);
}

Sequence Movement_NavMeshExtensions::AlignRotationWith(INavMeshMovement* agent, glm::vec3 position,
                                                       glm::vec3 forward) {
    return Align(RefOf(agent), position, forward);
}

Sequence Movement_NavMeshExtensions::AlignRotationWith(INavMeshMovement* agent,
                                                       Transform* reference) {
    return AlignWith(RefOf(agent), RefOf(reference));
}

// A null reference becomes an empty handle, and the sequence then ends before any walking starts.
Sequence Movement_NavMeshExtensions::MoveAndRotateToTransform(INavMeshMovement* agent,
                                                              Transform* reference) {
    return MoveAndAlignWith(RefOf(agent), RefOf(reference));
}

Sequence Movement_NavMeshExtensions::MoveAndRotateTo(INavMeshMovement* agent, glm::vec3 position,
                                                     glm::vec3 forward) {
    return MoveAndAlign(RefOf(agent), position, forward);
}

}  // namespace bistro::characters
