/*
 * Keeps the agents in one crowd on the live mesh, which comes from the surface enabled last that
 * has one, and answers queries against that same mesh. Impl holds the shared state: Refresh picks
 * the mesh, Remake builds a crowd for it, and Join adds one agent or calls Remake when there is no
 * room. Each frame OnAfterUpdate first takes in transforms moved by game code and then steps the
 * crowd, while OnEndOfFrame runs the requested builds. Requests from an agent go to the crowd when
 * there is one; otherwise the agent's own fields hold the result until it joins.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"

namespace bistro::platform {

namespace {

constexpr int kMinCrowdCapacity = 64;
constexpr int kMaxCrowdCapacity = 16384;  // Detour's proximity grid counts agents in 16 bits
// A crowd is made for at least this radius, so an agent up to 0.5 m wide in radius joins without a
// Remake.
constexpr float kMinCrowdRadius = 0.5f;
// Size of the stack buffers for polygons and corners. A route through more polygons is cut here,
// so its last polygon is not the goal's and CalculatePath reports Partial.
constexpr int kMaxPathPolygons = 256;

}  // namespace

// The surface and agent pointers are not owned: Register adds them and Unregister takes them out,
// so a component must unregister before it dies. The mesh is shared with its surface, and only
// Refresh changes live and mesh, which keeps the two in step.
struct NavigationSystem::Impl {
    std::vector<NavMeshSurface*> surfaces;  // enabled, in the order they were enabled
    std::vector<NavMeshAgent*> agents;      // enabled
    NavMeshSurface* live = nullptr;
    std::shared_ptr<NavMeshData> mesh;  // the live surface's mesh
    std::unique_ptr<NavCrowd> crowd;    // destroyed before the mesh it walks on

    // Picks the live mesh: a new one gets a new crowd; with changedInPlace, the same one
    // rebuilt in part keeps its crowd, whose agents are put back on it.
    void Refresh(bool changedInPlace = false) {
        live = nullptr;
        // Searches from the back, so the latest enabled surface wins and one without a mesh is
        // passed over in favour of an earlier one.
        for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
            if ((*it)->mesh_) {
                live = *it;
                break;
            }
        }
        std::shared_ptr<NavMeshData> next = live ? live->mesh_ : nullptr;
        // Same mesh object means the crowd is still good, for instance after a surface that was
        // not live is disabled.
        if (next == mesh) {
            if (changedInPlace && crowd) {
                crowd->MeshChanged(agents);
                for (NavMeshAgent* a : agents) {
                    // The rebuilt tiles may have put floor under agents that had none, so those
                    // still outside the crowd get another try.
                    if (a->crowdIndex_ < 0) Join(*a);
                }
            }
            return;
        }
        mesh = std::move(next);
        // The old crowd's size is handed on, so that a change of mesh does not shrink it and force
        // another Remake soon after.
        Remake(crowd ? crowd->capacity() : 0, crowd ? crowd->maxRadius() : 0.0f);
    }

    // A new crowd on the live mesh with every agent put back where it stands.
    void Remake(int capacity, float radius) {
        // Agents leave the old crowd while it still exists, since their crowdIndex_ means nothing
        // in the next one.
        for (NavMeshAgent* a : agents) {
            if (crowd) crowd->Leave(*a);
        }
        crowd.reset();
        if (!mesh) return;
        // Doubles from 64 until there is room for the agents plus half as many again. With 100
        // agents the need is 100 + 50 + 1 = 151, so 64 goes to 128 and then 256.
        int wanted = kMinCrowdCapacity;
        while (wanted < kMaxCrowdCapacity &&
               wanted < static_cast<int>(agents.size() + agents.size() / 2 + 1)) {
            wanted *= 2;
        }
        capacity = std::clamp(std::max(capacity, wanted), kMinCrowdCapacity, kMaxCrowdCapacity);
        radius = std::max(radius, kMinCrowdRadius);
        for (NavMeshAgent* a : agents) radius = std::max(radius, a->radius);
        crowd = std::make_unique<NavCrowd>(mesh, capacity, radius);
        if (!crowd->valid()) {
            crowd.reset();
            return;
        }
        // Calls the crowd's own Join, not the one below, so a refusal here cannot start another
        // Remake.
        for (NavMeshAgent* a : agents) crowd->Join(*a);
    }

    void Join(NavMeshAgent& a) {
        if (!crowd) return;
        if (crowd->Join(a) != NavCrowd::JoinResult::NoRoom) return;
        // Only a crowd already at the cap whose radius is wide enough gives up. An agent too wide
        // for it still goes on to Remake, where the doubled capacity is clamped back to the cap.
        if (crowd->capacity() >= kMaxCrowdCapacity && a.radius <= crowd->maxRadius()) {
            Log::Error("navigation: more than {} agents; '{}' is left out", kMaxCrowdCapacity,
                       a.sceneObject().name());
            return;
        }
        // Full, or the agent is wider than the crowd was made for: make it anew (Remake
        // puts this agent in too).
        Remake(crowd->capacity() * 2, std::max(crowd->maxRadius(), a.radius));
    }
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}

// Agents and surfaces may outlive the system. With registered_ cleared, a later Unregister returns
// at once, and the index of -1 makes isOnNavMesh() false.
NavigationSystem::~NavigationSystem() {
    impl_->crowd.reset();
    for (NavMeshAgent* a : impl_->agents) {
        a->registered_ = false;
        a->crowdIndex_ = -1;
    }
    for (NavMeshSurface* s : impl_->surfaces) s->registered_ = false;
}

NavigationSystem& NavigationSystem::Of(Application& app) {
    if (NavigationSystem* s = app.GetSystem<NavigationSystem>()) return *s;
    return app.AddSystem(std::make_unique<NavigationSystem>());
}

NavMeshSurface* NavigationSystem::liveSurface() const {
    return impl_->live;
}
bool NavigationSystem::hasNavMesh() const {
    return impl_->mesh != nullptr;
}
std::size_t NavigationSystem::agentCount() const {
    return impl_->agents.size();
}

// Counts all enabled agents, on the mesh or not. The threshold for rate 3 is tested first, so it
// wins when both are met.
int NavigationSystem::crowdRate() const {
    const std::size_t n = impl_->agents.size();
    return n >= thirdRateFrom_ ? 3 : n >= halfRateFrom_ ? 2 : 1;
}

std::size_t NavigationSystem::agentsOnMesh() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->agents.begin(), impl_->agents.end(),
                      [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

// ---------------------------------------------------------------- frame

void NavigationSystem::OnAfterUpdate(float deltaTime) {
    Impl& m = *impl_;
    if (!m.crowd) return;
    // A radius can be raised while the agent walks, and the crowd has a fixed maximum, so it is
    // remade before anything else uses it. Remake may end without a crowd, hence the second check.
    float widest = 0.0f;
    for (const NavMeshAgent* a : m.agents) widest = std::max(widest, a->radius);
    if (widest > m.crowd->maxRadius()) m.Remake(m.crowd->capacity(), widest);
    if (!m.crowd) return;

    // Transforms moved by game code since the last frame take their agents along.
    for (NavMeshAgent* a : m.agents) {
        const glm::vec3 p = a->transform().position();
        const glm::vec3 d = p - a->shown_;
        // The limit is on the squared distance: 1e-8 is 0.0001 m squared, so differences up to a
        // tenth of a millimetre do not count as a move.
        if (glm::dot(d, d) <= 1e-8f) continue;
        a->shown_ = p;
        if (a->crowdIndex_ >= 0) {
            m.crowd->Relocate(*a);
        } else {
            // An agent off the mesh tries again only when its transform has moved, not on every
            // frame.
            m.Join(*a);
        }
    }
    // Moved transforms are taken in even when no time passes; only the step is skipped. The crowd
    // is tested again because a Join above may have remade it.
    if (deltaTime > 0.0f && m.crowd) m.crowd->Step(m.agents, deltaTime, crowdRate());
}

void NavigationSystem::OnEndOfFrame() {
    // A copy: a build changes the live mesh but never the list of surfaces.
    const std::vector<NavMeshSurface*> surfaces = impl_->surfaces;
    for (NavMeshSurface* s : surfaces) {
        if (s->buildRequested_) s->BuildNavMesh();
    }
}

// ---------------------------------------------------------------- registry

void NavigationSystem::Register(NavMeshSurface& surface) {
    if (surface.registered_) return;
    surface.registered_ = true;
    impl_->surfaces.push_back(&surface);
    impl_->Refresh();
}

void NavigationSystem::Unregister(NavMeshSurface& surface) {
    if (!surface.registered_) return;
    surface.registered_ = false;
    std::erase(impl_->surfaces, &surface);
    // Falls back to the surface enabled before this one that has a mesh. With none left, the mesh
    // and the crowd both go.
    impl_->Refresh();
}

void NavigationSystem::SurfaceBuilt(NavMeshSurface& surface) {
    // The flag matters only if the live surface kept its mesh object. A full build yields a new
    // object, which Refresh notices by itself.
    if (surface.registered_) impl_->Refresh(impl_->live == &surface);
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    // Listed before Join, because a Remake started there puts in only the agents on this list.
    impl_->agents.push_back(&agent);
    agent.shown_ = agent.transform().position();
    agent.velocity_ = glm::vec3(0.0f);
    // An idle agent's destination is where it stands now. In any other state the destination is
    // kept, so the walk can resume.
    if (agent.motion_ == NavMeshAgent::Motion::Idle)
        agent.destination_ = agent.requested_ = agent.shown_;
    impl_->Join(agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (!agent.registered_) return;
    agent.registered_ = false;
    if (impl_->crowd) {
        impl_->crowd->Leave(agent);
    } else {
        agent.crowdIndex_ = -1;
    }
    agent.velocity_ = glm::vec3(0.0f);
    std::erase(impl_->agents, &agent);
}

// ---------------------------------------------------------------- agent requests

bool NavigationSystem::SetDestination(NavMeshAgent& agent, glm::vec3 point) {
    Impl& m = *impl_;
    if (agent.registered_ && m.crowd) {
        if (agent.crowdIndex_ < 0) return false;  // enabled, but not on the mesh
        const glm::vec3 before = agent.requested_;
        // The crowd reads the point from the agent, so it is set before the call and put back if
        // the request is refused.
        agent.requested_ = point;
        if (m.crowd->RequestDestination(agent)) return true;
        agent.requested_ = before;
        return false;
    }
    // Disabled, or no mesh yet: kept until the agent is in a crowd again.
    if (m.mesh) {
        const NavPoint goal = m.mesh->Sample(point);
        if (!goal.ref) return false;
        // Keeps the caller's exact point when it matches the mesh point, so that comparing it with
        // destination() holds.
        agent.destination_ = m.mesh->SameSpot(point, goal.position) ? point : goal.position;
    } else {
        agent.destination_ = point;
    }
    agent.requested_ = point;
    agent.motion_ = NavMeshAgent::Motion::Pending;
    return true;
}

void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    if (agent.registered_ && impl_->crowd) {
        impl_->crowd->ResetPath(agent);
        return;
    }
    agent.motion_ = NavMeshAgent::Motion::Idle;
    agent.velocity_ = glm::vec3(0.0f);
    agent.destination_ = agent.requested_ = agent.transform().position();
}

void NavigationSystem::Move(NavMeshAgent& agent, glm::vec3 offset) {
    // Without a crowd this does nothing, and the transform stays where it is.
    if (agent.registered_ && impl_->crowd) impl_->crowd->Move(agent, offset);
}

bool NavigationSystem::Warp(NavMeshAgent& agent, glm::vec3 position) {
    Impl& m = *impl_;
    if (agent.registered_ && m.crowd) {
        if (agent.crowdIndex_ >= 0) return m.crowd->Warp(agent, position);
        // Off the mesh until now: try to join there.
        if (!m.mesh->Sample(position).ref) return false;
        agent.motion_ = NavMeshAgent::Motion::Idle;
        // shown_ and the transform are set together, so OnAfterUpdate does not take the warp for
        // an outside move, and before Join, so that the agent joins at the new spot.
        agent.shown_ = position;
        agent.transform().SetPosition(position);
        m.Join(agent);
        return true;
    }
    glm::vec3 at = position;
    if (m.mesh) {
        const NavPoint p = m.mesh->Sample(position);
        if (!p.ref) return false;
        if (!m.mesh->SameSpot(position, p.position)) at = p.position;
    }
    agent.motion_ = NavMeshAgent::Motion::Idle;
    agent.velocity_ = glm::vec3(0.0f);
    agent.destination_ = agent.requested_ = agent.shown_ = at;
    agent.transform().SetPosition(at);
    return true;
}

// ---------------------------------------------------------------- queries

std::optional<NavMeshHit> NavigationSystem::SamplePosition(glm::vec3 point,
                                                           float maxDistance) const {
    const NavMeshData* mesh = impl_->mesh.get();
    // Written this way round so that NaN is refused along with negative distances.
    if (!mesh || !(maxDistance >= 0.0f)) return std::nullopt;
    const NavPoint p = mesh->Nearest(point, glm::vec3(maxDistance));
    if (!p.ref) return std::nullopt;
    const float d = glm::distance(p.position, point);
    // The search covers a box, whose corners lie farther off than maxDistance. With maxDistance 1,
    // a point 0.9 away on both x and z is in the box but 1.27 away, so it is dropped.
    if (d > maxDistance) return std::nullopt;
    return NavMeshHit{p.position, glm::vec3(0, 1, 0), d};
}

std::optional<NavMeshHit> NavigationSystem::Raycast(glm::vec3 from, glm::vec3 to) const {
    const NavMeshData* mesh = impl_->mesh.get();
    if (!mesh) return NavMeshHit{from, glm::vec3(0.0f), 0.0f};
    // Looks almost straight up and down, 1 cm to the sides, so a start beside the mesh is not
    // pulled onto it.
    const NavPoint start =
        mesh->Nearest(from, glm::vec3(0.01f, mesh->settings().agentHeight, 0.01f));
    if (!start.ref || !mesh->SameSpot(from, start.position))
        return NavMeshHit{from, glm::vec3(0.0f), 0.0f};
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    const dtStatus status =
        mesh->query()->raycast(start.ref, &start.position.x, &to.x, &mesh->filter(), &t, normal,
                               path, &count, kMaxPathPolygons);
    if (dtStatusFailed(status)) return NavMeshHit{from, glm::vec3(0.0f), 0.0f};
    if (t > 1.0f) return std::nullopt;  // Detour reports FLT_MAX when the end is reached
    // t is the fraction of the way covered: 0.25 on a 10 m walk stops 2.5 m along. Detour casts
    // the ray in x and z only, so the interpolated height is replaced by that of the last polygon
    // crossed, and stays if the lookup fails.
    glm::vec3 hit = start.position + (to - start.position) * t;
    float h = hit.y;
    if (count > 0 && dtStatusSucceed(mesh->query()->getPolyHeight(path[count - 1], &hit.x, &h)))
        hit.y = h;
    return NavMeshHit{hit, glm::vec3(normal[0], normal[1], normal[2]),
                      glm::distance(start.position, hit)};
}

NavMeshPath NavigationSystem::CalculatePath(glm::vec3 from, glm::vec3 to) const {
    NavMeshPath out;
    const NavMeshData* mesh = impl_->mesh.get();
    if (!mesh) return out;
    const NavPoint a = mesh->Sample(from);
    const NavPoint b = mesh->Sample(to);
    if (!a.ref || !b.ref) return out;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    const dtStatus status =
        mesh->query()->findPath(a.ref, b.ref, &a.position.x, &b.position.x, &mesh->filter(), polys,
                                &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return out;
    glm::vec3 end = b.position;
    // When the goal cannot be reached, Detour returns the route to the polygon nearest to it. The
    // end then moves to the point of that polygon closest to the goal.
    const bool partial = polys[count - 1] != b.ref;
    if (partial)
        mesh->query()->closestPointOnPoly(polys[count - 1], &b.position.x, &end.x, nullptr);
    float points[kMaxPathPolygons * 3];
    unsigned char flags[kMaxPathPolygons];
    dtPolyRef refs[kMaxPathPolygons];
    int n = 0;
    if (dtStatusFailed(mesh->query()->findStraightPath(&a.position.x, &end.x, polys, count, points,
                                                       flags, refs, &n, kMaxPathPolygons, 0))) {
        return out;
    }
    // Each corner takes three floats, so corner 2 is at points[6] to points[8]. The status is set
    // only after this, and the earlier returns leave it Invalid with no corners.
    for (int i = 0; i < n; ++i)
        out.corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    out.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return out;
}

}  // namespace bistro::platform
