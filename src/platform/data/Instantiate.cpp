// Application::Instantiate: copies an object tree with its components' described fields.
#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

namespace {

// References to objects or components of the copied tree point at their copies; any other
// reference is kept as it is.
class TreeCloneContext final : public CloneContext {
public:
    Object* Remap(Object* original) override {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
    std::unordered_map<const Object*, Object*> copies;
};

std::string TypeNameOf(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return out;
}

// Builds the copy as an inactive root of `scene`, so that no hook runs before every field
// is copied; the caller places it and then activates it.
SceneObject* CopyTree(const SceneObject& original, Scene& scene) {
    TreeCloneContext ctx;
    struct Copied {
        const Component* from;
        Component* to;
        const ClassInfo* cls;
    };
    std::vector<Copied> components;

    SceneObject* root = scene.CreateObject(original.name());
    root->SetActive(false);
    std::vector<std::pair<const SceneObject*, SceneObject*>> stack{{&original, root}};
    while (!stack.empty()) {
        auto [from, to] = stack.back();
        stack.pop_back();
        ctx.copies[from] = to;
        to->layer = from->layer;
        to->tag = from->tag;
        if (to != root) to->SetActive(from->activeSelf());
        const Transform& ft = from->transform();
        to->transform().SetLocalPosition(ft.localPosition());
        to->transform().SetLocalRotation(ft.localRotation());
        to->transform().SetLocalScale(ft.localScale());
        for (const auto& c : from->components()) {
            const ClassInfo* cls = ClassRegistry::Global().Find(std::type_index(typeid(*c)));
            if (!cls || !cls->isComponent) {
                Log::Error(
                    "Instantiate '{}': component class {} is not registered; it is not copied",
                    original.name(), TypeNameOf(*c));
                continue;
            }
            Component* copy = to->AddComponent(cls->createComponent(), cls->executionOrder);
            if (!c->enabled()) copy->SetEnabled(false);
            ctx.copies[c.get()] = copy;
            components.push_back({c.get(), copy, cls});
        }
        // Children are created now, in order, so that sibling order is kept; their own
        // contents follow depth first.
        std::vector<std::pair<const SceneObject*, SceneObject*>> kids;
        for (Transform* t : ft.children()) {
            const SceneObject& child = t->sceneObject();
            if (child.isDestroyQueued()) continue;
            kids.emplace_back(&child, scene.CreateObject(child.name(), &to->transform()));
        }
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (const auto& c : components) c.cls->CopyFields(c.from, c.to, ctx);
    return root;
}

Scene* TargetScene(Application& app, Transform* parent, const SceneObject& original) {
    if (parent) return &parent->sceneObject().scene();
    if (Scene* s = app.activeScene()) return s;
    Log::Error("Instantiate '{}': no scene is loaded", original.name());
    return nullptr;
}

}  // namespace

SceneObject* Application::Instantiate(const SceneObject& original, Transform* parent,
                                      bool worldPositionStays) {
    Scene* scene = TargetScene(*this, parent, original);
    if (!scene) return nullptr;
    SceneObject* root = CopyTree(original, *scene);
    Transform& t = root->transform();
    if (worldPositionStays) {
        // As a root, the local pose is the world pose; reparenting then keeps it.
        t.SetLocalPosition(original.transform().position());
        t.SetLocalRotation(original.transform().rotation());
        t.SetLocalScale(original.transform().lossyScale());
    }
    if (parent) t.SetParent(parent, worldPositionStays);
    root->SetActive(original.activeSelf());
    return root;
}

SceneObject* Application::Instantiate(const SceneObject& original, glm::vec3 position,
                                      glm::quat rotation, Transform* parent) {
    Scene* scene = TargetScene(*this, parent, original);
    if (!scene) return nullptr;
    SceneObject* root = CopyTree(original, *scene);
    Transform& t = root->transform();
    if (parent) t.SetParent(parent, false);
    t.SetPositionAndRotation(position, rotation);
    root->SetActive(original.activeSelf());
    return root;
}

}  // namespace bistro::platform
