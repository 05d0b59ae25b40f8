#pragma once
// The navigation agent of a navigation kind of movement and the rules both kinds apply to
// it: found on the movement's object on first need and cached (a missing agent is not
// looked for again), its speed set so a character reaches full speed in one second, and
// destinations that differ by less than the threshold dropped so callers may set one
// every frame.
#include <glm/glm.hpp>

#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::platform {
class Component;
class NavMeshAgent;
}  // namespace bistro::platform

namespace bistro::characters {

// An inclusive range of avoidance priorities (0..99, lower is more important); each
// character draws one so that crowds of the same kind do not deadlock.
struct AvoidancePriorityRange {
    int min = 40;  // avoidance priority [Limit: 0..max]
    int max = 60;  // avoidance priority [Limit: min..99]

    template <class B>
    static void Describe(B& b) {
        b.Field("min", &AvoidancePriorityRange::min);
        b.Field("max", &AvoidancePriorityRange::max);
    }
    bool IsValid() const { return min >= 0 && min <= max && max <= 99; }
};

class NavAgentLink {
public:
    // Squared distance below which a new destination counts as the current one.
    static constexpr float kSameDestinationSq = 0.05f;
    // Squared distance below which the character stands on its destination.
    static constexpr float kOnDestinationSq = 1e-10f;

    explicit NavAgentLink(platform::Component& owner) : owner_(&owner) {}

    platform::NavMeshAgent* Agent();
    // Angular speed and a drawn priority, then the speed rule.
    void Setup(float angularSpeed, AvoidancePriorityRange range, float linearSpeed);
    void ApplySpeed(float linearSpeed);
    // Enables the agent exactly when the character may move, then walks to `point` unless
    // it is the point last given give or take the threshold.
    void SetDestination(glm::vec3 point, bool canMove);
    // The path test of IsMoving: false only when the agent is off, or stands exactly on
    // its destination with no path pending.
    bool IsWalking();
    glm::vec3 PathDirection();
    void ResetPath();
    bool Warp(glm::vec3 point);

private:
    platform::Component* owner_;
    platform::Ref<platform::NavMeshAgent> agent_;
    bool initialized_ = false;
};

}  // namespace bistro::characters
