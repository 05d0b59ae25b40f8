#pragma once
// The DetourCrowd of the live mesh and how our agents ride on it: placing them, sending
// them to their destinations, braking them exactly onto the end of their path, holding
// standing agents on their spot, and writing positions back to the transforms.
// Internal to the navigation module (it includes Detour).
#include <DetourCrowd.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/nav/NavCrowdReach.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"

namespace bistro::platform {

class NavCrowd {
public:
    enum class JoinResult { Joined, OffMesh, NoRoom };

    // A crowd of up to capacity agents no wider than maxRadius. Check valid().
    NavCrowd(std::shared_ptr<NavMeshData> mesh, int capacity, float maxRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool valid() const { return crowd_ != nullptr; }
    int capacity() const { return capacity_; }
    float maxRadius() const { return maxRadius_; }
    const NavMeshData& mesh() const { return *mesh_; }

    // Puts the agent into the crowd where its transform stands (onto the mesh when near).
    // A moving agent then asks for its path again.
    JoinResult Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    // The mesh was changed in place (some tiles rebuilt): every agent in the crowd is put
    // back where it stands and the moving ones plan again.
    void MeshChanged(const std::vector<NavMeshAgent*>& agents);
    // The transform was moved from outside: the agent follows it.
    void Relocate(NavMeshAgent& agent);

    // Resolves the agent's requested point on the mesh and asks for a path to it
    // (pending). False, with nothing changed, when no mesh point is near enough.
    bool RequestDestination(NavMeshAgent& agent);
    void ResetPath(NavMeshAgent& agent);
    void Move(NavMeshAgent& agent, glm::vec3 offset);
    // Standing at p, path cleared, destination there. False when p is too far off.
    bool Warp(NavMeshAgent& agent, glm::vec3 p);

    // The most frames a walker may go between two crowd updates.
    static constexpr int kMaxRate = 3;
    // One frame of dt seconds for these (registered) agents. At a rate above 1 each walker
    // is moved by the crowd every `rate` frames (a group of the walkers in each frame), and
    // coasts between.
    void Step(const std::vector<NavMeshAgent*>& agents, float dt, int rate = 1);

    // What every crowd of ours runs with, for a benchmark that drives Detour directly: the
    // parameters of an agent finding its way around others (avoidance on), and the
    // avoidance sampling set on a new crowd.
    static dtCrowdAgentParams WalkerParams(float radius, float height, float speed,
                                           float acceleration, int priority, bool avoidance);
    static void SetAvoidanceQuality(dtCrowd& crowd);

private:
    using Motion = NavMeshAgent::Motion;
    static bool Moving(Motion m);
    static dtCrowdAgentParams ParamsOf(const NavMeshAgent& a);

    dtCrowdAgent* AgentOf(const NavMeshAgent& a);
    void SendParams(NavMeshAgent& a);
    void PlaceAt(NavMeshAgent& a, glm::vec3 p, dtPolyRef ref);
    // A standing agent shoved off its spot goes back onto it. Its wall map was made there
    // and stays: only a walk uses it, and a new walk makes it anew.
    void PinBack(NavMeshAgent& a, dtCrowdAgent& ag);
    // Standing agents that no one can touch in this update sit it out (see NavCrowdReach).
    // Also takes the walkers that rest in this frame (reduced rate) out of the update.
    void SitOut(const std::vector<NavMeshAgent*>& agents, float dt);
    void ComeBack();
    int GroupOf(const NavMeshAgent& a) const;
    // A walker whose group does not walk in this frame.
    bool Resting(const NavMeshAgent& a) const;
    void Coast(NavMeshAgent& a, dtCrowdAgent& ag, float dt);
    // Shows the agent at the mesh point p: exactly at `exact` when that is the same spot.
    void Show(NavMeshAgent& a, glm::vec3 p, glm::vec3 exact);
    void Halt(NavMeshAgent& a, NavMeshPathStatus status);
    void PreStep(NavMeshAgent& a, dtCrowdAgent& ag, float dt);
    void PostStep(NavMeshAgent& a, dtCrowdAgent& ag, float dt);
    bool TryApproach(NavMeshAgent& a, dtCrowdAgent& ag, float dt);
    void SteerApproach(NavMeshAgent& a, dtCrowdAgent& ag, float dt);
    void Arrive(NavMeshAgent& a, dtCrowdAgent& ag);
    void Turn(NavMeshAgent& a, glm::vec3 velocity, float dt);
    float PathRemaining(const NavMeshAgent& a, const dtCrowdAgent& ag) const;

    std::shared_ptr<NavMeshData> mesh_;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    float maxRadius_ = 0.0f;
    CrowdReach reach_;
    std::vector<CrowdBody> bodies_;
    std::vector<NavMeshAgent*> bodyAgents_;
    std::vector<std::uint8_t> untouchable_;
    std::vector<NavMeshAgent*> sittingOut_;
    std::vector<dtCrowdAgent*> resting_;
    int rate_ = 1;
    int turn_ = 0;  // which group of the walkers walks in this frame (reduced rate)
    // The time since each group last walked.
    std::array<float, kMaxRate> groupClock_{};
};

}  // namespace bistro::platform
