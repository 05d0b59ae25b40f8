#pragma once
// The walks that customers and staff run on their own components: go to a point, then
// face a way. Each returns a sequence to start (or await) at once; the sequence ends early,
// doing nothing more, when the movement's component or the reference object goes away.
//
//     co_await Movement_NavMeshExtensions::MoveAndRotateTo(movement, seat, seatForward);
#include <glm/glm.hpp>

#include "platform/sequence/Sequence.h"

namespace bistro::platform {
class Transform;
}  // namespace bistro::platform

namespace bistro::characters {

class INavMeshMovement;

class Movement_NavMeshExtensions {
public:
    // Degrees within which a character counts as facing the wanted way.
    static constexpr float kAlignedAngle = 5.0f;

    // SetDestination, then waits (testing once a frame) until the character stands still.
    static platform::Sequence MoveToPosition(INavMeshMovement* agent, glm::vec3 position);
    // Turns a step a frame toward position + forward until within kAlignedAngle of forward.
    static platform::Sequence AlignRotationWith(INavMeshMovement* agent, glm::vec3 position,
                                                glm::vec3 forward);
    // The reference's position and forward, read when the turn starts.
    static platform::Sequence AlignRotationWith(INavMeshMovement* agent,
                                                platform::Transform* reference);
    static platform::Sequence MoveAndRotateToTransform(INavMeshMovement* agent,
                                                       platform::Transform* reference);
    static platform::Sequence MoveAndRotateTo(INavMeshMovement* agent, glm::vec3 position,
                                              glm::vec3 forward);
};

}  // namespace bistro::characters
