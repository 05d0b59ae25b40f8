#pragma once
// A node of a scene: a name, an active flag, a transform and its components.
// Its scene owns it; objects are destroyed at the end of the frame (Application::Destroy).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace bistro::platform {

class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Application& app() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer = 0;    // physics layer, 0..31
    std::string tag;  // e.g. "UICanvas"

    // Adds a component; on an active object of a running scene its OnCreated and
    // OnEnabled run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Sets the new component's fields before its hooks run, as data loading does:
    //   o->AddComponentWith<Holder>([&](Holder& h) { h.capacity = 3; });
    // The component is not attached yet inside `configure`: it has no object there.
    template <class T, class F>
    T* AddComponentWith(F configure);
    Component* AddComponent(std::unique_ptr<Component> component, int executionOrder);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Searches this object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyQueued() const { return destroyQueued_; }
    // The application's registry: it answers "is this component a T" without a dynamic_cast.
    ComponentRegistry& registry() const;

private:
    friend class Transform;
    friend class Scene;
    friend class Application;
    friend class Component;
    friend class ComponentLists;

    std::vector<Transform*>& SiblingRoots();
    void ReparentBegin();
    void ReparentEnd();
    // Recomputes active-in-hierarchy below this object and runs the hooks that follow.
    void RefreshActivation();
    void ApplyActivation(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_;
    std::uint64_t sceneOrder_ = 0;  // its place among its scene's objects (ComponentLists)
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c), T::kExecutionOrder);
    return raw;
}

template <class T, class F>
T* SceneObject::AddComponentWith(F configure) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    T* raw = c.get();
    configure(*raw);
    AddComponent(std::move(c), T::kExecutionOrder);
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    ComponentRegistry& r = registry();
    const std::size_t slot = r.Ask<AnyOf<T>>();
    for (const auto& c : components_) {
        if (c->destroyQueued_) continue;
        if (r.Answers(*c, slot)) return ComponentAs<T>(c.get());
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    ComponentRegistry& r = registry();
    const std::size_t slot = r.Ask<AnyOf<T>>();
    for (const auto& c : components_) {
        if (c->destroyQueued_) continue;
        if (r.Answers(*c, slot)) out.push_back(ComponentAs<T>(c.get()));
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        if (!includeInactive && !o.activeInHierarchy()) continue;
        if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* c : transform_.children())
        c->sceneObject().CollectInChildren(out, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* c : transform_.children()) {
        if (T* found = c->sceneObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

// `c` as a T, or nullptr: what dynamic_cast<T*>(c) gives, answered from the registry's
// knowledge of c's class (a failed dynamic_cast compares class names along the hierarchy).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    ComponentRegistry& r = c->sceneObject().registry();
    return r.Answers(*c, r.Ask<AnyOf<T>>()) ? ComponentAs<T>(c) : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace bistro::platform
