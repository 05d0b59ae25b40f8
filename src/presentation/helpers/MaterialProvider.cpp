/*
 * Caches tinted copies in two maps: one leads from a base and a colour to the copy, the other from
 * a copy back to its base. GetMaterial fills both, and OnDestroyed destroys the copies but leaves
 * the base materials alone.
 */
#include "presentation/helpers/MaterialProvider.h"

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<MaterialProvider> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

MaterialProvider& MaterialProvider::Instance() {
    Statics& s = S();
    if (MaterialProvider* p = s.instance.Get()) return *p;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    // With no active scene, the object is created in the survivor scene instead.
    SceneObject* o = (scene ? *scene : app.survivorScene()).CreateObject(kObjectName);
    auto* p = o->AddComponent<MaterialProvider>();
    s.instance = Ref<MaterialProvider>(p);
    return *p;
}

void MaterialProvider::OnCreated() {
    frame::ClaimPersistentInstance(*this, S().instance);
}

void MaterialProvider::OnDestroyed() {
    Statics& s = S();
    // An instance that is not the registered one has no claim to release.
    if (s.instance.Get() != this) return;
    frame::ReleasePersistentInstance(*this, s.instance);
    for (auto& [key, tinted] : cache_) {
        for (auto& [color, material] : tinted.byColor) MaterialAsset::Destroy(material.Get());
    }
    cache_.clear();
    baseOf_.clear();
}

std::uint64_t MaterialProvider::Key(const Object& o) {
    const HandleId id = o.handle();
    // Generation fills the upper 32 bits and index the lower: generation 2, index 5 gives
    // 8589934597. An index reused under a new generation therefore gets a different key.
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

MaterialAsset* MaterialProvider::GetMaterial(MaterialAsset* baseMaterial, const Color& color) {
    if (!baseMaterial) return nullptr;
    // Asking for blue on the red copy of a base looks up that base's blue, not a copy of a copy.
    // If the base is gone, the copy itself serves as base.
    if (auto it = baseOf_.find(Key(*baseMaterial)); it != baseOf_.end()) {
        if (MaterialAsset* original = it->second.Get()) baseMaterial = original;
    }
    Tinted& tinted = cache_[Key(*baseMaterial)];
    tinted.base = Ref<MaterialAsset>(baseMaterial);
    // Colours match by exact float components. A new or emptied slot yields null below and is
    // filled with a fresh copy.
    Ref<MaterialAsset>& slot = tinted.byColor[ColorKey{color.r, color.g, color.b, color.a}];
    if (MaterialAsset* existing = slot.Get()) return existing;
    MaterialAsset& copy = baseMaterial->Copy(baseMaterial->name() + " #" + color.ToHex());
    copy.color = color;
    copy.OnLoaded();  // unloading the tinted copy keeps its tint
    slot = Ref<MaterialAsset>(&copy);
    baseOf_[Key(copy)] = tinted.base;
    return &copy;
}

}  // namespace bistro::presentation
