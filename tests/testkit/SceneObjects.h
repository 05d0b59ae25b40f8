#pragma once
// Plain objects in a scene: placed ones, children, and the grid formations that stack items.
#include <glm/glm.hpp>
#include <string>

namespace bistro::platform {
class Scene;
class SceneObject;
}  // namespace bistro::platform
namespace bistro::items {
class Formation_Grid;
}

namespace bistro::testkit {

// An object at world position `at`.
platform::SceneObject* Object(platform::Scene& scene, const std::string& name,
                              glm::vec3 at = glm::vec3(0.0f));
// An object under `parent` at its local position `local`.
platform::SceneObject* Child(platform::Scene& scene, platform::SceneObject* parent,
                             const std::string& name, glm::vec3 local = glm::vec3(0.0f));
// An inactive object, as a level keeps its templates.
platform::SceneObject* Template(platform::Scene& scene, const std::string& name);
// A grid of x by y slots on `o`, `cell` apart.
items::Formation_Grid* Grid(platform::SceneObject* o, int x, int y,
                            glm::vec3 cell = glm::vec3(0.3f));

}  // namespace bistro::testkit
