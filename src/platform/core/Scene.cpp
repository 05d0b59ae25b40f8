/*
 * Keeps a scene's owned objects, its root list and its component lists in step. Objects come in
 * through Adopt, whether new or moved from another scene, and go out through Release, which hands
 * ownership to the caller. The root list holds plain pointers into the owned objects, so a
 * released root has to leave it too.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace bistro::platform {

Scene::Scene(Application& app, std::string name, int buildIndex)
    : app_(&app), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    Scene& home = parent ? parent->sceneObject().scene() : *this;
    auto object = std::make_unique<SceneObject>(home, std::move(name));
    SceneObject* raw = object.get();
    home.Adopt(std::move(object));
    // Linked before the refresh below, which reads parent_ to find the inherited state; a new
    // object starts out inactive in the hierarchy.
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        home.roots_.push_back(&raw->transform_);
    }
    raw->RefreshActivation();
    return raw;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(&t->sceneObject());
    return out;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject& o = *object;
    // Its components leave the former scene's lists under their old place, and join this
    // scene's lists at the end, as the object joins the end of objects_.
    for (const auto& c : o.components_) o.scene_->Unregister(*c);
    o.scene_ = this;
    // Drawn anew on each adoption, so a moved object's place matches its new position at the end
    // of objects_.
    o.sceneOrder_ = app_->registry_.NextObjectOrder();
    objects_.push_back(std::move(object));
    for (const auto& c : o.components_) Register(*c);
}

const std::vector<Component*>& Scene::ComponentsOf(std::size_t slot) {
    return lists_.In(*this, app_->registry_, slot);
}

void Scene::Register(Component& c) {
    lists_.Add(c, app_->registry_);
}

void Scene::Unregister(Component& c) {
    lists_.Remove(c, app_->registry_);
}

// Returns null if this scene doesn't own the object. The object's scene_ is left pointing here,
// because Adopt still needs it to take the components off this scene's lists.
std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    objects_.erase(it);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object->transform_), roots_.end());
    return out;
}

}  // namespace bistro::platform
