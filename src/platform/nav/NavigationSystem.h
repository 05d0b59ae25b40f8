#pragma once
// The navigation of an Application: the enabled surfaces, the live mesh, and the crowd
// (DetourCrowd) its enabled agents walk in. It steps the crowd after the frame's Update
// hooks and sequences (before the animators), and runs requested mesh builds at the end
// of the frame.
//
// The live mesh is that of the surface enabled last among those with a mesh. When it
// changes (a build, a surface enabled or disabled) the crowd is made anew on it with
// every agent where it stood and its destination kept.
//
// Detour has no avoidance priorities; an agent's priority sets how strongly it keeps
// its distance from others (separation), so the less important gives way more.
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/core/Application.h"
#include "platform/nav/NavMeshQuery.h"

namespace bistro::platform {

class NavMeshAgent;
class NavMeshSurface;

class NavigationSystem final : public FrameSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // The system of app, added on first use.
    static NavigationSystem& Of(Application& app);

    void OnAfterUpdate(float deltaTime) override;
    void OnEndOfFrame() override;

    NavMeshSurface* liveSurface() const;
    bool hasNavMesh() const;
    std::size_t agentCount() const;  // enabled agents
    std::size_t agentsOnMesh() const;

    // With many agents the crowd moves each walker only every second (from kHalfRateFrom
    // enabled agents) or third frame (from kThirdRateFrom), one group of the walkers in
    // each frame by those frames' time, and lets it coast on its way in between; standing
    // agents are held every frame, and arrival stays exact. A restaurant's staff and
    // guests stay well under both.
    static constexpr std::size_t kHalfRateFrom = 256;
    static constexpr std::size_t kThirdRateFrom = 768;
    void SetReducedRatesFrom(std::size_t half, std::size_t third) {
        halfRateFrom_ = half;
        thirdRateFrom_ = third;
    }
    // Every how many frames a walker is moved with the enabled agents there are now.
    int crowdRate() const;

    std::optional<NavMeshHit> SamplePosition(glm::vec3 point, float maxDistance) const;
    std::optional<NavMeshHit> Raycast(glm::vec3 from, glm::vec3 to) const;
    NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    struct Impl;

    void Register(NavMeshSurface& surface);
    void Unregister(NavMeshSurface& surface);
    void SurfaceBuilt(NavMeshSurface& surface);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, glm::vec3 point);
    void ResetPath(NavMeshAgent& agent);
    void Move(NavMeshAgent& agent, glm::vec3 offset);
    bool Warp(NavMeshAgent& agent, glm::vec3 position);

    std::unique_ptr<Impl> impl_;
    std::size_t halfRateFrom_ = kHalfRateFrom;
    std::size_t thirdRateFrom_ = kThirdRateFrom;
};

}  // namespace bistro::platform
