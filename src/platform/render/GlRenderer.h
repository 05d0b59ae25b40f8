#pragma once
// Draws a RenderList (and the interface's UiDrawList) with OpenGL 3.3 core on the current
// context: a shadow pass into a depth map, one instanced draw per mesh shape, the facing
// quads (from the sprite atlas, platform/render/SpriteAtlas.h) and world text, depth-tested
// against the meshes without writing depth, then the interface in screen pixels.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/EdgeSmoothingPass.h"
#include "platform/render/RenderList.h"

namespace bistro::platform {

class Font;
class UiDrawList;
struct PixelTexture;

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int instances = 0;
};

class GlRenderer {
public:
    // Needs a current GL 3.3 context; `font` may be null (no text is drawn). The programs are
    // kept in `programCache` between runs (GlProgramCache.h); empty builds them every time.
    // The shadow map covers the light's view of the loaded room: 1024 texels of 16-bit depth
    // are about 2.5 cm each over a 25 m room, sharp enough for a portrait view, at 2 MB
    // instead of the 16 MB a software renderer keeps for 2048 texels of 24-bit depth.
    static Result<std::unique_ptr<GlRenderer>> Create(
        const Font* font, const std::filesystem::path& programCache = {}, int shadowMapSize = 1024);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    RenderStats Render(const RenderList& list, const UiDrawList* ui, int width, int height);
    // Smooths the scene's edges in a pass over the drawn picture (EdgeSmoothingPass), for a
    // framebuffer without multisampling. Off by default.
    Status SetEdgeSmoothing(bool on);
    bool EdgeSmoothing() const { return static_cast<bool>(edges_); }
    // The colour buffer just drawn, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

private:
    GlRenderer() = default;
    Status Init(const Font* font, const std::filesystem::path& programCache, int shadowMapSize);
    struct QuadVertex;
    void AppendFacingQuads(const RenderList& list);
    void AppendTexts(const RenderList& list);
    // The texture of run-time pixels, uploaded again when their version changed.
    unsigned PixelsTexture(const std::shared_ptr<const PixelTexture>& pixels);
    void DropUnusedPixelTextures();
    void DrawQuadRange(std::size_t first, std::size_t count, unsigned texture, RenderStats& stats);

    struct ShapeBuffers {
        unsigned vao = 0, vertexBuffer = 0, instanceBuffer = 0;
        int vertexCount = 0;
        std::size_t instanceBytes = 0;  // the instance buffer's storage
    };
    std::array<ShapeBuffers, kMeshShapeCount> shapes_{};
    unsigned meshProgram_ = 0, shadowProgram_ = 0, quadProgram_ = 0;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    unsigned quadVao_ = 0, quadBuffer_ = 0;
    std::size_t quadBytes_ = 0;
    unsigned whiteTexture_ = 0, fontTexture_ = 0, atlasTexture_ = 0;
    const Font* font_ = nullptr;
    struct UploadedPixels {
        std::weak_ptr<const PixelTexture> source;
        unsigned texture = 0;
        int width = 0, height = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<const PixelTexture*, UploadedPixels> pixelTextures_;
    std::vector<QuadVertex> quadVertices_;
    std::vector<MeshInstance> instanceScratch_;
    std::unique_ptr<EdgeSmoothingPass> edges_;
};

}  // namespace bistro::platform
