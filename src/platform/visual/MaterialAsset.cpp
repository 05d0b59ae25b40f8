/*
 * Remembers a material's values so that edits can be rolled back, and owns the copies made at run
 * time in a list held by the application's state. The runtimeCopy_ flag tells Destroy whether to
 * free the object or only roll it back through Unload, which relies on loaded_ having been
 * recorded by OnLoaded or Copy.
 */
#include "platform/visual/MaterialAsset.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

// Run-time materials of one application.
struct RuntimeMaterials {
    std::vector<std::unique_ptr<MaterialAsset>> copies;
};

}  // namespace

void MaterialAsset::OnLoaded() {
    loaded_ = Current();
}

MaterialAsset& MaterialAsset::Copy(std::string name) const {
    auto copy = std::make_unique<MaterialAsset>();
    copy->SetName(name.empty() ? this->name() + " (copy)" : std::move(name));
    copy->color = color;
    copy->renderQueue = renderQueue;
    copy->mainTexture = mainTexture;
    copy->mainTextureOffset = mainTextureOffset;
    // Recorded after the values are copied, so unloading the copy returns to the source's values
    // at this moment, not to those the source was loaded with.
    copy->loaded_ = copy->Current();
    copy->runtimeCopy_ = true;
    // Taken before the move empties `copy`; the material itself stays in place when the vector
    // grows.
    MaterialAsset& ref = *copy;
    Application::Current().State<RuntimeMaterials>().copies.push_back(std::move(copy));
    return ref;
}

void MaterialAsset::Unload() {
    color = loaded_.color;
    renderQueue = loaded_.renderQueue;
    mainTexture = loaded_.mainTexture;
    mainTextureOffset = loaded_.mainTextureOffset;
}

void MaterialAsset::Destroy(MaterialAsset* material) {
    if (!material) return;
    if (!material->runtimeCopy_) {
        Log::Warning("material \"{}\" is a data asset: unloaded instead of destroyed",
                     material->name());
        material->Unload();
        return;
    }
    auto& copies = Application::Current().State<RuntimeMaterials>().copies;
    std::erase_if(copies, [material](const auto& c) { return c.get() == material; });
}

}  // namespace bistro::platform
