/*
 * Shortcuts for setting up test scenes: each object helper creates a named object in the given
 * scene, then places, parents or deactivates it. Grid instead adds a formation to an object that
 * already exists.
 */
#include "testkit/SceneObjects.h"

#include "items/Formation_Grid.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bistro::testkit {

platform::SceneObject* Object(platform::Scene& scene, const std::string& name, glm::vec3 at) {
    platform::SceneObject* o = scene.CreateObject(name);
    o->transform().SetPosition(at);
    return o;
}

platform::SceneObject* Child(platform::Scene& scene, platform::SceneObject* parent,
                             const std::string& name, glm::vec3 local) {
    platform::SceneObject* o = scene.CreateObject(name);
    // Parented first, since the local position set next is relative to the parent. `parent` must
    // not be null.
    o->transform().SetParent(&parent->transform(), false);
    o->transform().SetLocalPosition(local);
    return o;
}

platform::SceneObject* Template(platform::Scene& scene, const std::string& name) {
    platform::SceneObject* o = scene.CreateObject(name);
    // Deactivated while still bare, so components the caller adds later join an inactive object.
    o->SetActive(false);
    return o;
}

items::Formation_Grid* Grid(platform::SceneObject* o, int x, int y, glm::vec3 cell) {
    return o->AddComponentWith<items::Formation_Grid>([&](items::Formation_Grid& g) {
        g.gridSize = {x, y};
        g.cellSize = cell;
    });
}

}  // namespace bistro::testkit
