#pragma once
// One frame's drawing, built on the CPU from the scenes and handed to the GPU renderer:
// instanced mesh batches per shape (casters first, so the shadow pass draws a prefix),
// camera-facing quads (billboards, particles) and world-space text, and the view.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/MeshShapes.h"
#include "platform/ui/Image.h"

namespace bistro::platform {

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

struct MeshBatch {
    std::vector<MeshInstance> casters;     // drawn in both passes
    std::vector<MeshInstance> nonCasters;  // drawn in the main pass only
    std::size_t size() const { return casters.size() + nonCasters.size(); }
};

// A quad centred on a world point, showing one cell of the sprite atlas
// (platform/render/SpriteAtlas.h) tinted by `color`: facing the camera (billboards,
// particles) or lying in a plane of the world (sprite renderers).
struct FacingQuad {
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f};  // world units
    bool facesCamera = true;
    // When not facing the camera: the quad's full width and height as world vectors, from
    // the atlas cell's left edge to its right and from its bottom to its top.
    glm::vec3 xAxis{1.0f, 0.0f, 0.0f}, yAxis{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // the atlas cell: min u, min v, max u, max v
    // The share shown, as an interface image's fill (platform/ui/Image.h).
    FillMethod fillMethod = FillMethod::None;
    float fill = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

struct WorldText {
    glm::vec3 anchor{0.0f};  // the centre of the line
    float height = 0.5f;     // world units of the line height
    glm::vec4 color{1.0f};
    std::string text;
};

struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    bool fromCamera = false;  // false: no main camera, a default view of the origin
};

struct ShadowSetup {
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::mat4 lightViewProjection{1.0f};
};

struct RenderList {
    std::array<MeshBatch, kMeshShapeCount> batches;
    std::vector<FacingQuad> quads;  // billboards, then particles
    std::vector<WorldText> texts;
    RenderView view;
    ShadowSetup shadow;
    glm::vec4 clearColor{0.0f};

    void Clear();
    std::size_t instanceCount() const;
    MeshBatch& batch(MeshShape shape) { return batches[static_cast<std::size_t>(shape)]; }
    const MeshBatch& batch(MeshShape shape) const {
        return batches[static_cast<std::size_t>(shape)];
    }
};

}  // namespace bistro::platform
