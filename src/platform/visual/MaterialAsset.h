#pragma once
// A material that renderers share: what a designer names in data ("sharedMaterials" of a
// renderer), or a run-time copy of one made by game code (a tinted variant). Changing a shared
// material changes every renderer that draws it; a renderer's own material (Renderer::material)
// stays the place for per-object colour.
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

class MaterialAsset : public Asset {
public:
    static constexpr const char* kClassName = "Material";
    // Render queues: opaque geometry draws first, then transparent surfaces, in queue order.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Color color;  // sprites and particles blend by its alpha; meshes are drawn opaque
    int renderQueue = kGeometryQueue;   // draw order, lower first [Limit: none]
    std::string mainTexture;            // a texture name; empty for plain colour
    glm::vec2 mainTextureOffset{0.0f};  // in texture widths; the texture repeats [Limit: none]

    // A new run-time material with this one's values, named `name` (default: this name with
    // " (copy)"). The application owns it until Destroy, or until the application ends.
    MaterialAsset& Copy(std::string name = {}) const;
    bool isRuntimeCopy() const { return runtimeCopy_; }

    // Gives back every change made since the material was read from data (or copied), as a
    // reload of its file would: run-time edits of a data material do not outlive their user.
    void Unload();
    // Frees a run-time copy at once; references to it then read as empty. A data material
    // belongs to the asset database: it is only unloaded, with a warning.
    static void Destroy(MaterialAsset* material);

    void OnLoaded() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &MaterialAsset::color);
        b.Field("renderQueue", &MaterialAsset::renderQueue);
        b.Field("mainTexture", &MaterialAsset::mainTexture);
        b.Field("mainTextureOffset", &MaterialAsset::mainTextureOffset);
    }

private:
    struct Values {
        Color color;
        int renderQueue = kGeometryQueue;
        std::string mainTexture;
        glm::vec2 mainTextureOffset{0.0f};
    };
    Values Current() const { return {color, renderQueue, mainTexture, mainTextureOffset}; }

    Values loaded_;
    bool runtimeCopy_ = false;
};

}  // namespace bistro::platform
