#pragma once
// A navigation agent: walks its object over the navigation mesh to a destination, with
// avoidance of the other agents (DetourCrowd), and writes its position (and, with
// updateRotation, its heading) into the object's transform after each frame's updates.
//
// Arrival is exact: with stoppingDistance 0 the agent brakes on the last straight leg
// and, when the rest is less than one frame's travel, stands exactly on its destination
// with zero velocity (transform position == destination()). A destination off the mesh
// is taken to the nearest mesh point within the surface's sampleDistance (destination()
// reads that point); farther off, SetDestination refuses it and returns false.
//
// An agent that stands still (no path) holds its spot: other agents are not allowed to
// shove it, so that it stays on its destination. Moving the transform from outside puts
// the agent there (onto the mesh). Disabling the component takes the agent out of the
// crowd; enabling it again puts it back where its transform is and resumes its walk.
// Units: metres, seconds, degrees.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace bistro::platform {

class NavCrowd;
class NavigationSystem;

enum class NavMeshPathStatus {
    Complete,  // the path reaches the destination
    Partial,   // the destination cannot be reached; the path ends as near as it gets
    Invalid,   // no path (no mesh, or path finding failed)
};

class NavMeshAgent : public Component {
public:
    static constexpr const char* kClassName = "NavMeshAgent";

    float speed = 3.5f;         // top speed, metres per second [Limit: >= 0]
    float acceleration = 8.0f;  // metres per second squared, speeding up and braking [Limit: >= 0]
    // degrees/s [Limit: >= 0]
    float angularSpeed = 120.0f;  // degrees per second, when updateRotation turns the object
    float radius = 0.4f;          // for avoidance between agents; m [Limit: > 0]
    float height = 2.0f;          // m [Limit: > 0]
    // 0..99, lower is more important: a less important agent gives way more.
    int avoidancePriority = 50;  // priority [Limit: 0..99]
    // Stops this far short of the destination (and then never stands on it). Keep 0 for
    // callers that wait to be on their destination.
    float stoppingDistance = 0.0f;  // m [Limit: >= 0]
    bool updateRotation = true;     // turn the object toward its walking direction
    bool obstacleAvoidance = true;  // steer around other agents

    // Walks to point (taken to the mesh as above). False, with nothing changed, when no
    // mesh point lies near enough, or the agent is enabled but off the mesh. A disabled
    // agent keeps the destination and walks once it is enabled again.
    bool SetDestination(glm::vec3 point);
    // Stops where the agent stands; the destination becomes that spot.
    void ResetPath();
    // Moves by offset at once, sliding along the mesh's edges instead of leaving it
    // (joystick steering). A path being followed continues from the new spot.
    void Move(glm::vec3 offset);
    // Puts the agent at position (taken to the mesh) at once, standing, with its path
    // cleared and its destination there. False when no mesh point lies near enough.
    bool Warp(glm::vec3 position);

    glm::vec3 destination() const { return destination_; }
    // The point last given to SetDestination (destination() is the mesh point it was taken
    // to); the agent's own spot after ResetPath or Warp.
    glm::vec3 requestedDestination() const { return requested_; }
    // True from SetDestination until the path to it is known.
    bool pathPending() const { return motion_ == Motion::Pending; }
    // True while following a path to the destination.
    bool hasPath() const { return motion_ == Motion::Walking || motion_ == Motion::Approach; }
    // Along the path; straight-line while the path is pending; 0 when standing on it.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("speed", &NavMeshAgent::speed);
        b.Field("acceleration", &NavMeshAgent::acceleration);
        b.Field("angularSpeed", &NavMeshAgent::angularSpeed);
        b.Field("radius", &NavMeshAgent::radius);
        b.Field("height", &NavMeshAgent::height);
        b.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
        b.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
        b.Field("updateRotation", &NavMeshAgent::updateRotation);
        b.Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance);
        b.Method("ResetPath", &NavMeshAgent::ResetPath);
        b.Rule("speed", "speed must be 0 or more",
               [](const NavMeshAgent& a) { return a.speed >= 0.0f; });
        b.Rule("acceleration", "acceleration must be 0 or more",
               [](const NavMeshAgent& a) { return a.acceleration >= 0.0f; });
        b.Rule("angularSpeed", "angularSpeed must be 0 or more",
               [](const NavMeshAgent& a) { return a.angularSpeed >= 0.0f; });
        b.Rule("radius", "radius must be above 0",
               [](const NavMeshAgent& a) { return a.radius > 0.0f; });
        b.Rule("height", "height must be above 0",
               [](const NavMeshAgent& a) { return a.height > 0.0f; });
        b.Rule("avoidancePriority", "avoidancePriority must be 0 to 99", [](const NavMeshAgent& a) {
            return a.avoidancePriority >= 0 && a.avoidancePriority <= 99;
        });
        b.Rule("stoppingDistance", "stoppingDistance must be 0 or more",
               [](const NavMeshAgent& a) { return a.stoppingDistance >= 0.0f; });
    }

private:
    friend class NavigationSystem;
    friend class NavCrowd;

    enum class Motion : std::uint8_t {
        Idle,      // standing on its destination
        Pending,   // a destination waits for its path (or for the agent to be on a mesh)
        Walking,   // following the crowd's path
        Approach,  // the last straight leg, braking onto the end
        Halted,    // standing short of its destination: stopping distance, unreachable, failed
    };

    Motion motion_ = Motion::Idle;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Invalid;
    int crowdIndex_ = -1;
    bool registered_ = false;
    bool warnedOffMesh_ = false;
    glm::vec3 requested_{0.0f};    // the point last given to SetDestination
    glm::vec3 destination_{0.0f};  // requested_, or its nearest mesh point
    glm::vec3 goal_{0.0f};         // destination_ on the mesh (what the crowd walks to)
    std::uint32_t goalRef_ = 0;
    glm::vec3 approachTarget_{0.0f};
    std::uint32_t approachRef_ = 0;
    bool approachIsGoal_ = false;
    glm::vec3 pin_{0.0f};  // where a standing agent is held, on the mesh
    std::uint32_t pinRef_ = 0;
    // A standing agent's spot as the update settles it into one polygon (see
    // NavCrowd::ComeBack): from (settleFromRef_, settleFrom_) to (settledRef_, settled_).
    // Settling the same spot again gives the same result, so it is done once.
    std::uint32_t settleFromRef_ = 0, settledRef_ = 0;
    glm::vec3 settleFrom_{0.0f}, settled_{0.0f};
    glm::vec3 shown_{0.0f};  // the position last written to the transform
    glm::vec3 lastCrowdPos_{0.0f};
    float heightOffset_ = 0.0f;  // the caller's height above the mesh's, within its precision
    float remaining_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 coastVelocity_{0.0f};  // how it went in its last crowd update (half rate)
    // The crowd parameters last sent, to notice designer changes.
    float sentSpeed_ = -1.0f, sentAcceleration_ = -1.0f, sentRadius_ = -1.0f, sentHeight_ = -1.0f;
    int sentPriority_ = -1;
    bool sentAvoidance_ = false;
    int sentMotion_ = -1;
};

}  // namespace bistro::platform
