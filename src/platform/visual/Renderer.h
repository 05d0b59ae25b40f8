#pragma once
// Draws its object with a material. Only the material state lives here; the renderer of the
// window build reads it (meshes come with the window).
//
// A renderer has its own material (`material`, per object) and may also draw shared materials
// (data assets or run-time copies, see MaterialAsset.h). When a shared material is set, the
// first one is what is drawn; otherwise the own material is.
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/MaterialAsset.h"

namespace bistro::platform {

// This renderer's own material instance: changing it affects no other renderer.
struct Material {
    Color color;
    int renderQueue = MaterialAsset::kGeometryQueue;  // draw order, lower first [Limit: none]

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &Material::color);
        b.Field("renderQueue", &Material::renderQueue);
    }
};

class Renderer : public Component {
public:
    static constexpr const char* kClassName = "Renderer";

    Material material;
    bool visible = true;
    bool castShadows = true;  // casts real-time shadows

    // The shared materials in slot order; a destroyed run-time copy reads as nullptr.
    std::vector<MaterialAsset*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<MaterialAsset*>& materials);
    // The first slot (nullptr when there is none); setting it replaces that slot only.
    MaterialAsset* sharedMaterial() const;
    void SetSharedMaterial(MaterialAsset* material);
    void AppendMaterial(MaterialAsset* material);
    // Takes out the first slot holding `material`; false when no slot does.
    bool RemoveMaterial(MaterialAsset* material);

    // A material of this renderer alone that stands in for its first shared one: a copy made
    // on first use (freed with the renderer), so that editing it leaves other renderers
    // alone. nullptr without a shared material: the own `material` is then what is drawn.
    MaterialAsset* OwnSharedMaterial();

    // The colour that is drawn: the first shared material's when set, else the own material's.
    Color drawnColor() const;

    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("material", &Renderer::material);
        b.Field("sharedMaterials", &Renderer::sharedMaterials_);
        b.Field("visible", &Renderer::visible);
        b.Field("castShadows", &Renderer::castShadows);
    }

private:
    std::vector<Ref<MaterialAsset>> sharedMaterials_;
    Ref<MaterialAsset> ownCopy_;
};

// The procedural low-poly shapes models are composed of. Each fills the unit cube centred on
// its object (a plane lies flat in it at y = 0), so the object's scale gives its size.
enum class MeshShape { Box, RoundedBox, Cylinder, Sphere, Capsule, Cone, Plane };

template <>
struct EnumNames<MeshShape> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, MeshShape>> Values() {
        return {{"box", MeshShape::Box},           {"roundedBox", MeshShape::RoundedBox},
                {"cylinder", MeshShape::Cylinder}, {"sphere", MeshShape::Sphere},
                {"capsule", MeshShape::Capsule},   {"cone", MeshShape::Cone},
                {"plane", MeshShape::Plane}};
    }
};

// A renderer of a fixed mesh.
class MeshRenderer : public Renderer {
public:
    static constexpr const char* kClassName = "MeshRenderer";

    MeshShape mesh = MeshShape::Box;

    template <class B>
    static void Describe(B& b) {
        Renderer::Describe(b);
        b.Field("mesh", &MeshRenderer::mesh);
    }
};

// A renderer of a mesh bent by a skeleton (characters).
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr const char* kClassName = "SkinnedMeshRenderer";
};

}  // namespace bistro::platform
