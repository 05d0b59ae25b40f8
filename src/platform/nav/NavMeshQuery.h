#pragma once
// Questions about the live navigation mesh (the one the agents walk on), for game code
// that needs to know before it sends an agent: nearest walkable point, whether a straight
// walk is clear, and the path between two points. All answer "nothing" when there is no
// mesh. Metres.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/nav/NavMeshAgent.h"

namespace bistro::platform {

class Application;

struct NavMeshHit {
    glm::vec3 position{0.0f};  // on the mesh
    glm::vec3 normal{0.0f};    // Raycast: the horizontal normal of the edge that stopped it
    float distance = 0.0f;     // from the query's point along the query
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    // The turning points from start to end (both included; on the mesh).
    std::vector<glm::vec3> corners;
    float Length() const;
};

class NavMeshQuery {
public:
    // The mesh point nearest to point, within maxDistance of it; nothing when none.
    static std::optional<NavMeshHit> SamplePosition(glm::vec3 point, float maxDistance);
    // Walks straight from `from` (which must be on the mesh) toward `to` over the mesh:
    // nothing when it gets there, else where it is stopped by an edge of the mesh. A
    // start off the mesh is stopped at once.
    static std::optional<NavMeshHit> Raycast(glm::vec3 from, glm::vec3 to);
    // The shortest path; both ends are taken to the mesh within the surface's
    // sampleDistance. Partial when `to` cannot be reached.
    static NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to);

    // The same questions for a given application rather than the current one.
    static std::optional<NavMeshHit> SamplePosition(Application& app, glm::vec3 point,
                                                    float maxDistance);
    static std::optional<NavMeshHit> Raycast(Application& app, glm::vec3 from, glm::vec3 to);
    static NavMeshPath CalculatePath(Application& app, glm::vec3 from, glm::vec3 to);
};

}  // namespace bistro::platform
