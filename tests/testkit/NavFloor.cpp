/*
 * Builds navigation test scenes from objects that pair a box collider with a source tag marked
 * walkable or not. The floor and the obstacles both go through NavBox and differ in placement and
 * tag. NavSurface adds the component that is later asked to build the mesh.
 */
#include "testkit/NavFloor.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

namespace bistro::testkit {

platform::SceneObject* NavBox(platform::Scene& scene, const std::string& name, glm::vec3 center,
                              glm::vec3 size, bool walkable) {
    platform::SceneObject* o = scene.CreateObject(name);
    o->transform().SetPosition(center);
    o->AddComponent<platform::BoxCollider>()->size = size;
    o->AddComponent<platform::NavMeshSourceTag>()->walkable = walkable;
    return o;
}

platform::SceneObject* NavFloor(platform::Scene& scene, float width, float depth) {
    // The box is 0.1 thick and centred at -0.05, so it spans y -0.1 to 0.
    return NavBox(scene, "Floor", glm::vec3(0, -0.05f, 0), glm::vec3(width, 0.1f, depth), true);
}

platform::SceneObject* NavObstacle(platform::Scene& scene, const std::string& name,
                                   glm::vec3 footprintCenter, glm::vec3 size) {
    // Only x and z of the footprint centre count. A height of 2 puts the centre at y = 1 and the
    // base at 0.
    return NavBox(scene, name, glm::vec3(footprintCenter.x, size.y * 0.5f, footprintCenter.z), size,
                  false);
}

platform::NavMeshSurface* NavSurface(
    platform::Scene& scene, const std::function<void(platform::NavMeshSurface&)>& configure) {
    return scene.CreateObject("Surface")->AddComponentWith<platform::NavMeshSurface>(
        [&](platform::NavMeshSurface& s) {
            // Set before `configure` runs, so a caller can still turn it back on.
            s.buildOnStart = false;
            if (configure) configure(s);
        });
}

}  // namespace bistro::testkit
