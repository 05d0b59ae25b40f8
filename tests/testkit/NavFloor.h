#pragma once
// Walkable ground and obstacles built from tagged box colliders, and the surface that makes a
// navigation mesh of them.
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace bistro::platform {
class Scene;
class SceneObject;
class NavMeshSurface;
}  // namespace bistro::platform

namespace bistro::testkit {

// A tagged box collider: the floor (walkable) or an obstacle.
platform::SceneObject* NavBox(platform::Scene& scene, const std::string& name, glm::vec3 center,
                              glm::vec3 size, bool walkable);
// The floor: width x depth metres centred on the origin, its top at y = 0.
platform::SceneObject* NavFloor(platform::Scene& scene, float width, float depth);
// An obstacle standing on the floor, `size.y` tall.
platform::SceneObject* NavObstacle(platform::Scene& scene, const std::string& name,
                                   glm::vec3 footprintCenter, glm::vec3 size);
// A surface that builds when asked (BuildNavMesh), not on start; `configure` sets its fields.
platform::NavMeshSurface* NavSurface(
    platform::Scene& scene, const std::function<void(platform::NavMeshSurface&)>& configure = {});

}  // namespace bistro::testkit
