/*
 * Advances a shared material's texture offset each update and remembers that material for
 * unloading on destruction.
 */
#include "presentation/helpers/TextureMover.h"

#include "platform/core/Application.h"

namespace bistro::presentation {

void TextureMover::Update() {
    platform::Renderer* r = renderer.Get();
    platform::MaterialAsset* m = r ? r->sharedMaterial() : nullptr;
    if (!m) return;
    // Scaling by deltaTime makes speed independent of frame rate: 0.5 over 0.02 seconds adds 0.01.
    m->mainTextureOffset += moveAmount * app().time().deltaTime;
    moved_ = platform::Ref<platform::MaterialAsset>(m);
}

void TextureMover::OnDestroyed() {
    if (platform::MaterialAsset* m = moved_.Get()) m->Unload();
}

}  // namespace bistro::presentation
