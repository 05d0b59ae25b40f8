#pragma once
// Draws its object with a material. Only the material state lives here; the renderer of the
// window build reads it (meshes come with the window).
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

#include <utility>
#include <vector>

namespace bistro::platform {

// This renderer's own material instance: changing it affects no other renderer.
struct Material {
    Color color;

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &Material::color);
    }
};

class Renderer : public Component {
public:
    static constexpr const char* kClassName = "Renderer";

    Material material;
    bool visible = true;
    bool castShadows = true;  // casts real-time shadows

    template <class B>
    static void Describe(B& b) {
        b.Field("material", &Renderer::material);
        b.Field("visible", &Renderer::visible);
        b.Field("castShadows", &Renderer::castShadows);
    }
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
