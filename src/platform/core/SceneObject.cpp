/*
 * Works out whether an object is active in the hierarchy and runs component hooks when that
 * changes. Toggling, reparenting and creation lead to RefreshActivation, which takes the parent's
 * state and passes the result down the subtree through ApplyActivation. Hooks can call back into
 * this code, so state is stored before they run and checked again afterwards. In a scene that
 * isn't activated, only the flags change.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace bistro::platform {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), transform_(*this) {
    SetName(std::move(name));
}

SceneObject::~SceneObject() {
    // While the components are whole: the lists test a component's class.
    for (const auto& c : components_) scene_->Unregister(*c);
}

Application& SceneObject::app() const {
    return scene_->app();
}

ComponentRegistry& SceneObject::registry() const {
    return scene_->app().registry_;
}

std::vector<Transform*>& SceneObject::SiblingRoots() {
    return scene_->roots_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    HookScope hooks(app());
    activeSelf_ = active;
    RefreshActivation();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, int executionOrder) {
    Component* c = component.get();
    c->owner_ = this;
    c->executionOrder_ = executionOrder;
    c->creationSeq_ = app().nextCreationSeq_++;
    components_.push_back(std::move(component));
    // Attached and registered before its hooks run, so they can already find it by lookup.
    scene_->Register(*c);
    if (scene_->isActivated() && activeInHierarchy_) {
        HookScope hooks(app());
        c->EnsureCreated();
        // The creation hook may have disabled or destroyed the component or deactivated the
        // object, so all three are tested after it.
        if (c->enabled_ && activeInHierarchy_ && !c->destroyed_) c->SetLive(true);
    }
    return c;
}

// Must run while parent_ still holds the old parent: null there means the object is in the root
// list.
void SceneObject::ReparentBegin() {
    // A root becoming a child leaves the scene's root list; it also joins the parent's scene.
    if (!transform_.parent_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &transform_), roots.end());
    }
}

void SceneObject::ReparentEnd() {
    Transform* p = transform_.parent_;
    if (p && &p->sceneObject().scene() != scene_) {
        // Move this subtree into the parent's scene.
        Scene* target = &p->sceneObject().scene();
        // For A with children B and C the stack yields A, C, B, and they join the target's
        // objects_ in that order.
        std::vector<SceneObject*> subtree;
        std::vector<Transform*> stack{&transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            subtree.push_back(&t->sceneObject());
            for (Transform* c : t->children_) stack.push_back(c);
        }
        for (SceneObject* o : subtree) target->Adopt(o->scene_->Release(o));
    }
    // An object that lost its parent stays in its current scene and becomes the last root.
    if (!p) scene_->roots_.push_back(&transform_);
    HookScope hooks(app());
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    Transform* p = transform_.parent_;
    // A root has no parent to inherit from, so it counts as having an active one.
    ApplyActivation(p ? p->sceneObject().activeInHierarchy_ : true);
}

void SceneObject::ApplyActivation(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyQueued_;
    bool changed = now != activeInHierarchy_;
    // Stored before the hooks, so a nested call compares against the new state. If a hook
    // deactivates the object during activation, the nested call sees true become false and walks
    // the children itself.
    activeInHierarchy_ = now;
    if (changed && scene_->isActivated()) {
        // Hooks may add or destroy components, or toggle this object again: walk a snapshot
        // and re-check the state before each call.
        std::vector<Ref<Component>> snapshot;
        snapshot.reserve(components_.size());
        for (auto& c : components_) snapshot.emplace_back(c.get());
        for (auto& ref : snapshot) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            if (activeInHierarchy_) {
                c->EnsureCreated();
                if (activeInHierarchy_ && c->enabled_) c->SetLive(true);
            } else {
                c->SetLive(false);
            }
            if (activeInHierarchy_ != now) return;  // a hook flipped us; that call handled the rest
        }
    }
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (!changed) return;
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(transform_.children_.size());
    for (Transform* t : transform_.children_) kids.emplace_back(&t->sceneObject());
    for (auto& k : kids) {
        if (SceneObject* o = k.Get()) {
            // A hook may have moved the child under another parent, whose state then applies. The
            // current flag is passed, not now, since an earlier child's hook may have toggled this
            // object.
            if (o->transform_.parent_ == &transform_) o->ApplyActivation(activeInHierarchy_);
        }
    }
}

}  // namespace bistro::platform
