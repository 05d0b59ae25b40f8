/*
 * Manages a renderer's slots of shared materials, held as references that can become empty, and a
 * private copy that may take over the first slot. That slot decides the drawn colour.
 * OwnSharedMaterial puts the copy there, and OnDestroyed frees it.
 */
#include "platform/visual/Renderer.h"

#include <algorithm>

namespace bistro::platform {

std::vector<MaterialAsset*> Renderer::sharedMaterials() const {
    std::vector<MaterialAsset*> out;
    out.reserve(sharedMaterials_.size());
    for (const auto& m : sharedMaterials_) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<MaterialAsset*>& materials) {
    sharedMaterials_.assign(materials.begin(), materials.end());
}

MaterialAsset* Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(MaterialAsset* material) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.emplace_back(material);
    } else {
        sharedMaterials_.front() = Ref<MaterialAsset>(material);
    }
}

void Renderer::AppendMaterial(MaterialAsset* material) {
    sharedMaterials_.emplace_back(material);
}

bool Renderer::RemoveMaterial(MaterialAsset* material) {
    const Ref<MaterialAsset> target(material);
    auto it = std::find(sharedMaterials_.begin(), sharedMaterials_.end(), target);
    if (it == sharedMaterials_.end()) return false;
    sharedMaterials_.erase(it);
    return true;
}

MaterialAsset* Renderer::OwnSharedMaterial() {
    MaterialAsset* first = sharedMaterial();
    if (!first) return nullptr;
    // Repeated calls return the same copy; without this test each call would copy the previous
    // copy.
    if (first == ownCopy_.Get()) return first;
    MaterialAsset& copy = first->Copy(first->name() + " (" + sceneObject().name() + ")");
    // An earlier copy still exists here if the first slot was given another material since the
    // last call, and it is freed before its reference is overwritten. On first use the pointer is
    // null, which Destroy ignores.
    MaterialAsset::Destroy(ownCopy_.Get());
    ownCopy_ = Ref<MaterialAsset>(&copy);
    sharedMaterials_.front() = ownCopy_;
    return &copy;
}

Color Renderer::drawnColor() const {
    // Only the first slot counts: if its material is gone, the own colour is used even when later
    // slots hold materials.
    if (const MaterialAsset* m = sharedMaterial()) return m->color;
    return material.color;
}

void Renderer::OnDestroyed() {
    MaterialAsset::Destroy(ownCopy_.Get());
    ownCopy_.Reset();
}

}  // namespace bistro::platform
