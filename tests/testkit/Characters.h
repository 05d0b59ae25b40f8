#pragma once
// Character parts built in code: pooled models with an animator and an upper-chest bone, and
// staff workers on the navigation mesh with typed hands.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/SceneObject.h"

namespace bistro::platform {
class AnimatorController;
class Scene;
}  // namespace bistro::platform
namespace bistro::characters {
class HumanoidGraphic;
class Movement_NavMesh;
}  // namespace bistro::characters

namespace bistro::testkit {

struct ModelSpec {
    int poolSize = 0;  // models made each time the pool runs dry; 0 leaves the default
    glm::vec3 chestEulerAngles{0, 90, 0};  // the upper-chest bone's local turn, in degrees
};

// A pooled model template (kept inactive, as a level keeps its originals): an animator on a
// child "Rig" and an upper-chest bone under it, 1.4 m up.
characters::HumanoidGraphic* ModelTemplate(platform::Scene& scene, const std::string& name,
                                           platform::AnimatorController& controller,
                                           const ModelSpec& spec = {});

// A character's body, switched off, at `at`, that walks by paths on the mesh: body, agent,
// path walking (3.5 m/s, 360 degrees/s, then `configure`) and a model manager.
platform::SceneObject* WalkerBody(
    platform::Scene& scene, const std::string& name, glm::vec3 at = glm::vec3(0.0f),
    const std::function<void(characters::Movement_NavMesh&)>& configure = {});

// A worker's body, switched off, at `at`: kinematic body and capsule, agent, path walking,
// typed hands of `hands` slots on a child "<name>Stack", and a model manager.
platform::SceneObject* StaffBody(platform::Scene& scene, const std::string& name, glm::vec3 at,
                                 int hands);

// A worker of kind W on a StaffBody; `configure` sets its fields before its hooks run. The
// body is then switched on, unless `activate` is false.
template <class W>
W* StaffWorker(platform::Scene& scene, const std::string& name, glm::vec3 at, int hands,
               const std::function<void(W&)>& configure = {}, bool activate = true) {
    platform::SceneObject* o = StaffBody(scene, name, at, hands);
    W* w = o->AddComponentWith<W>([&](W& ww) {
        if (configure) configure(ww);
    });
    if (activate) o->SetActive(true);
    return w;
}

}  // namespace bistro::testkit
