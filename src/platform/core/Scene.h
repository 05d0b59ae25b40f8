#pragma once
// A loaded scene: owns its scene objects. While a scene is being built (loading, not yet
// activated) no component hook runs; activation runs them in one batch.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

class Application;

class Scene {
public:
    Scene(Application& app, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Application& app() const { return *app_; }
    bool isActivated() const { return activated_; }
    bool isSurvivorScene() const { return survivor_; }

    // A new active object, as a root or under parent (which must be in this scene).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    std::vector<SceneObject*> RootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Its components that answer a lookup of the application's registry, in the order of
    // objects() and, on one object, of components() (ComponentRegistry.h).
    const std::vector<Component*>& ComponentsOf(std::size_t slot);

private:
    friend class Application;
    friend class SceneObject;

    // Takes an object in as the last of its objects, from its former scene if it had one.
    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject* object);
    void Register(Component& c);
    void Unregister(Component& c);

    Application* app_;
    std::string name_;
    int buildIndex_;
    bool activated_ = false;
    bool survivor_ = false;
    ComponentLists lists_;  // before objects_: objects leave it as they are destroyed
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace bistro::platform
