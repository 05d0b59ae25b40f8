/*
 * Draws one frame from a render list and an optional interface list. Create builds the programs,
 * mesh buffers, shadow map and fixed textures; Render then uploads the instances, fills the shadow
 * map, draws the meshes, and blends facing quads, world text and the interface over them. Those
 * last three share one vertex format, one program and one streamed buffer, and are told apart by
 * vertex ranges and textures. With edge smoothing on, the scene goes through an offscreen picture
 * that is resolved before the interface is drawn. All of it, destruction included, needs the GL
 * context current.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/GlProgramCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiDrawList.h"

namespace bistro::platform {

// One corner of a facing quad, glyph or interface triangle. In extra, x and y are the place within
// the quad from 0 to 1, z is the fill code and w the filled share; glyphs and interface vertices
// carry 0.5, 0.5, 0, 1 there. Init describes this layout to GL through offsetof, so a new field
// needs an attribute there as well.
struct GlRenderer::QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec4 extra;
};

namespace {

GLint Uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// With an array buffer bound, glVertexAttribPointer takes a byte offset into it through a
// pointer-typed parameter.
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

// Leaves the new texture bound, which Init relies on when it sets further parameters right after.
// Null data allocates the storage without filling it.
GLuint MakeTexture(GLenum internal, GLenum format, GLenum type, int w, int h, const void* data) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-byte-per-pixel row 5 wide
    // would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, type, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// A float vertex attribute: its location, component count and byte offset in the record.
struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
};

// A new array buffer holding records of `stride` bytes, read by the bound vertex array
// through `attributes`, per vertex (divisor 0) or per instance (1).
GLuint NewArrayBuffer(std::size_t stride, std::initializer_list<Attribute> attributes,
                      GLuint divisor) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The binding matters twice: glVertexAttribPointer records the buffer bound at that moment,
    // and Init fills the mesh buffer through the binding left on return. No storage is allocated
    // here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), Offset(a.offset));
        glVertexAttribDivisor(a.location, divisor);
    }
    return buffer;
}

// Replaces a stream buffer's contents, growing its storage only when it is too small.
void StreamInto(GLuint buffer, std::size_t& capacityBytes, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacityBytes) {
        // Doubling leaves room to grow: a first upload of 1000 bytes allocates 2000, and later
        // frames up to 2000 bytes reuse that storage. capacityBytes has to belong to this one
        // buffer.
        capacityBytes = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The shader's fill code (see GlShaders.cpp): method, origin and direction in one number.
float FillCode(const FacingQuad& q) {
    // The low bit holds the direction, the next two the origin and the rest the method, so the
    // parts can't overlap: method value 2, origin 3, clockwise gives 16 + 6 + 1 = 23. The clamp
    // keeps an odd origin from spilling into the method.
    return static_cast<float>(static_cast<int>(q.fillMethod) * 8 +
                              std::clamp(q.fillOrigin, 0, 3) * 2 + (q.fillClockwise ? 1 : 0));
}

}  // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(const Font* font,
                                                       const std::filesystem::path& programCache,
                                                       int shadowMapSize) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    // On failure r goes out of scope, and the destructor releases whatever Init had made by then.
    if (Status st = r->Init(font, programCache, shadowMapSize); !st.ok()) return Error{st.error()};
    return r;
}

Status GlRenderer::Init(const Font* font, const std::filesystem::path& programCache,
                        int shadowMapSize) {
    // epoxy reports the version as ten times the major number plus the minor, so 3.3 is 33.
    if (epoxy_gl_version() < 33)
        return Error{"OpenGL 3.3 is needed, the context has " + std::to_string(epoxy_gl_version())};
    // Needed only while the programs are made: the GL programs belong to the renderer and outlive
    // this object.
    GlProgramCache programs(programCache);
    auto mesh = programs.Program("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    if (!mesh) return Error{mesh.error()};
    meshProgram_ = *mesh;
    auto shadow = programs.Program("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    if (!shadow) return Error{shadow.error()};
    shadowProgram_ = *shadow;
    auto quad = programs.Program("quad", shaders::kQuadVertex, shaders::kQuadFragment);
    if (!quad) return Error{quad.error()};
    quadProgram_ = *quad;

    // Each shape gets its own vertex array with two buffers: the mesh, filled once here, and the
    // instances, which get storage when Render first streams into them.
    for (MeshShape shape : kAllMeshShapes) {
        ShapeBuffers& b = shapes_[static_cast<std::size_t>(shape)];
        const MeshData data = BuildMesh(shape);
        b.vertexCount = static_cast<int>(data.vertices.size());
        glGenVertexArrays(1, &b.vao);
        glBindVertexArray(b.vao);
        b.vertexBuffer = NewArrayBuffer(
            sizeof(MeshVertex),
            {{0, 3, offsetof(MeshVertex, position)}, {1, 3, offsetof(MeshVertex, normal)}}, 0);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // A 4 x 4 matrix does not fit one attribute, so its columns take locations 2 to 5, at 0,
        // 16, 32 and 48 bytes from the start of the matrix.
        constexpr std::size_t model = offsetof(MeshInstance, model), column = sizeof(glm::vec4);
        b.instanceBuffer = NewArrayBuffer(sizeof(MeshInstance),
                                          {{2, 4, model},
                                           {3, 4, model + column},
                                           {4, 4, model + 2 * column},
                                           {5, 4, model + 3 * column},
                                           {6, 4, offsetof(MeshInstance, color)}},
                                          1);
    }

    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    quadBuffer_ = NewArrayBuffer(sizeof(QuadVertex),
                                 {{0, 3, offsetof(QuadVertex, position)},
                                  {1, 2, offsetof(QuadVertex, uv)},
                                  {2, 4, offsetof(QuadVertex, color)},
                                  {3, 4, offsetof(QuadVertex, extra)}},
                                 0);
    glBindVertexArray(0);

    shadowSize_ = shadowMapSize;
    shadowTexture_ = MakeTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                                 shadowSize_, shadowSize_, nullptr);
    // A lookup now compares a reference depth with the stored one and returns the outcome instead
    // of the depth: lit when the reference is less than or equal. This applies to the shadow
    // texture, still bound from MakeTexture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // The framebuffer has depth only. GL 3.3 can call it incomplete while a draw or read buffer
    // names a colour attachment that isn't there.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return Error{"the shadow map's framebuffer is incomplete"};

    // Stands in wherever an interface batch has no usable picture: each sample returns 1 in all
    // four channels.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 1, 1, white);
    const SpriteAtlasImage& atlas = SpriteAtlas::Image();
    atlasTexture_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, atlas.width, atlas.height,
                                atlas.rgba.data());
    // Only the pointer is kept and AppendTexts reads through it every frame, so the font has to
    // outlive the renderer. Null is allowed and turns text off.
    font_ = font;
    if (font_) {
        fontTexture_ = MakeTexture(GL_R8, GL_RED, GL_UNSIGNED_BYTE, font_->atlasWidth(),
                                   font_->atlasHeight(), font_->atlas().data());
        // Glyph coverage reads as white of that opacity, so one shader serves glyphs and
        // coloured pictures alike.
        const GLint coverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, coverage);
    }
    return Status::Ok();
}

// glDelete calls ignore the name zero, so objects that were never made, such as the font texture
// without a font, need no check.
GlRenderer::~GlRenderer() {
    for (ShapeBuffers& b : shapes_) {
        glDeleteBuffers(1, &b.vertexBuffer);
        glDeleteBuffers(1, &b.instanceBuffer);
        glDeleteVertexArrays(1, &b.vao);
    }
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    const GLuint textures[] = {shadowTexture_, whiteTexture_, fontTexture_, atlasTexture_};
    glDeleteTextures(4, textures);
    for (auto& [key, up] : pixelTextures_) glDeleteTextures(1, &up.texture);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(shadowProgram_);
    glDeleteProgram(quadProgram_);
}

// Turns each quad into six vertices in world space, appended to quadVertices_. Render depends on
// running this before AppendTexts, because the two ranges are drawn with different textures.
void GlRenderer::AppendFacingQuads(const RenderList& list) {
    const glm::vec3 right = list.view.right, up = list.view.up;
    for (const FacingQuad& q : list.quads) {
        // Half extents: the corners lie at the centre plus or minus hx and hy. A camera-facing
        // quad scales the view's axes by its size, while a fixed one takes xAxis and yAxis as its
        // full edges. A facing quad of size 2 by 1 reaches 1 to each side and 0.5 up and down.
        const glm::vec3 hx = q.facesCamera ? right * (q.size.x * 0.5f) : q.xAxis * 0.5f;
        const glm::vec3 hy = q.facesCamera ? up * (q.size.y * 0.5f) : q.yAxis * 0.5f;
        const float code = FillCode(q);
        const glm::vec2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        QuadVertex v[4];
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 l = local[k];
            // l runs from 0 to 1, so l * 2 - 1 gives -1 or 1. Corner (1, 0) lands at centre + hx -
            // hy, with the texture coordinates uv.z and uv.y.
            v[k] = {q.center + hx * (l.x * 2.0f - 1.0f) + hy * (l.y * 2.0f - 1.0f),
                    glm::mix(glm::vec2(q.uv.x, q.uv.y), glm::vec2(q.uv.z, q.uv.w), l),
                    q.color,
                    {l.x, l.y, code, q.fill}};
        }
        // Corners 0-1-2 and 0-2-3 form the two triangles. Without an index buffer, corners 0 and 2
        // are stored twice.
        for (int i : {0, 1, 2, 0, 2, 3}) quadVertices_.push_back(v[i]);
    }
}

// Lays out each text in the camera's plane around its anchor, twice: a dark, fainter copy and then
// the letters. Each placed glyph adds six vertices per pass.
void GlRenderer::AppendTexts(const RenderList& list) {
    if (!font_) return;
    const glm::vec3 right = list.view.right, up = list.view.up;
    for (const WorldText& t : list.texts) {
        const glm::vec2 size = font_->Measure(t.text, t.height);
        // Centre the line on the anchor; the cap height sits about 0.35 of the line above the
        // baseline.
        const glm::vec2 origin(-size.x * 0.5f, -t.height * 0.35f);
        // The offset of the dark copy grows with the text: a height of 1 moves it 0.05 to the
        // right and 0.05 down.
        const float outline = t.height * 0.05f;
        // The dark copy has to come first: Render draws these vertices with depth writes off, so
        // later triangles blend over earlier ones.
        for (int pass = 0; pass < 2; ++pass) {
            const glm::vec2 shift = pass == 0 ? glm::vec2(outline, -outline) : glm::vec2(0.0f);
            const glm::vec4 color =
                pass == 0 ? glm::vec4(0.1f, 0.08f, 0.08f, t.color.w * 0.6f) : t.color;
            // The shadow pass sits a hair behind the letters so they win the depth test.
            const glm::vec3 back = list.view.forward * (pass == 0 ? 0.01f : 0.0f);
            font_->Layout(t.text, origin + shift, t.height, [&](const PlacedGlyph& g) {
                const glm::vec2 corners[4] = {
                    {g.min.x, g.min.y}, {g.max.x, g.min.y}, {g.max.x, g.max.y}, {g.min.x, g.max.y}};
                const glm::vec2 uvs[4] = {{g.uvMin.x, g.uvMin.y},
                                          {g.uvMax.x, g.uvMin.y},
                                          {g.uvMax.x, g.uvMax.y},
                                          {g.uvMin.x, g.uvMax.y}};
                QuadVertex v[4];
                for (int k = 0; k < 4; ++k)
                    v[k] = {t.anchor + back + right * corners[k].x + up * corners[k].y,
                            uvs[k],
                            color,
                            {0.5f, 0.5f, 0.0f, 1.0f}};
                for (int i : {0, 1, 2, 0, 2, 3}) quadVertices_.push_back(v[i]);
            });
        }
    }
}

// Returns the GL texture for a picture, uploading only when the picture is new or its version
// changed. The map is keyed by address, and each entry holds just a weak reference, so the cache
// does not keep pictures alive.
unsigned GlRenderer::PixelsTexture(const std::shared_ptr<const PixelTexture>& pixels) {
    // The byte count has to match exactly, 400 for 10 x 10 pixels, because GL reads width * height
    // * 4 bytes whatever the vector holds. The sizes are widened before multiplying so that the
    // product can't overflow an int.
    if (!pixels || pixels->empty() ||
        pixels->rgba.size() !=
            static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height) * 4)
        return whiteTexture_;
    UploadedPixels& up = pixelTextures_[pixels.get()];
    // The address alone proves nothing, since a new picture may be allocated where a dead one was.
    // A dead source locks to null and so fails the comparison, which forces an upload.
    if (up.texture && up.source.lock() == pixels && up.version == pixels->version)
        return up.texture;
    // With the same size the existing storage is overwritten in place; another size needs a new
    // texture.
    if (up.texture && up.width == pixels->width && up.height == pixels->height) {
        glBindTexture(GL_TEXTURE_2D, up.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->width, pixels->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels->rgba.data());
    } else {
        if (up.texture) glDeleteTextures(1, &up.texture);
        up.texture = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, pixels->width, pixels->height,
                                 pixels->rgba.data());
    }
    up.source = pixels;
    up.width = pixels->width;
    up.height = pixels->height;
    up.version = pixels->version;
    return up.texture;
}

// Frees the textures whose pictures no longer exist. Render calls it after the interface is drawn,
// when the frame has no more use for them.
void GlRenderer::DropUnusedPixelTextures() {
    for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = pixelTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

// first and count are in vertices of the quad buffer, so count is a multiple of 3. Expects the
// quad vertex array and program to be bound already, and leaves the texture bound.
void GlRenderer::DrawQuadRange(std::size_t first, std::size_t count, unsigned texture,
                               RenderStats& stats) {
    if (count == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(count / 3);
}

RenderStats GlRenderer::Render(const RenderList& list, const UiDrawList* ui, int width,
                               int height) {
    RenderStats stats;
    // Upload every shape's instances once: casters first, so the shadow pass draws a prefix.
    for (MeshShape shape : kAllMeshShapes) {
        const MeshBatch& batch = list.batch(shape);
        ShapeBuffers& b = shapes_[static_cast<std::size_t>(shape)];
        if (batch.size() == 0) continue;
        // One buffer serves both passes: with 3 casters and 2 others, the shadow pass draws
        // instances 0 to 2 and the main pass 0 to 4.
        instanceScratch_.assign(batch.casters.begin(), batch.casters.end());
        instanceScratch_.insert(instanceScratch_.end(), batch.nonCasters.begin(),
                                batch.nonCasters.end());
        StreamInto(b.instanceBuffer, b.instanceBytes, instanceScratch_.data(),
                   instanceScratch_.size() * sizeof(MeshInstance));
        stats.instances += static_cast<int>(instanceScratch_.size());
    }

    // Shadow pass.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writes have to be on before the clear or the old shadows
    // would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a mesh go into the shadow map, so the result doesn't depend on its winding as
    // seen from the light.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
    // itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(Uniform(shadowProgram_, "uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.shadow.lightViewProjection));
    for (MeshShape shape : kAllMeshShapes) {
        const MeshBatch& batch = list.batch(shape);
        if (batch.casters.empty()) continue;
        const ShapeBuffers& b = shapes_[static_cast<std::size_t>(shape)];
        glBindVertexArray(b.vao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, b.vertexCount,
                              static_cast<GLsizei>(batch.casters.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<long long>(b.vertexCount / 3) *
                           static_cast<long long>(batch.casters.size());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Main pass. The view mirrors z (the camera looks along +z), which turns the meshes'
    // counter-clockwise outsides clockwise on screen.
    if (edges_) {
        // On success Begin leaves its own framebuffer bound, and the meshes, quads and text below
        // go there. On failure the pass is dropped, so the error is logged once and smoothing
        // stays off until SetEdgeSmoothing turns it on again.
        if (Status st = edges_->Begin({width, height}); !st.ok()) {
            Log::Error("{}; edges are drawn unsmoothed", st.error());
            edges_.reset();
        }
    }
    if (!edges_) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(list.clearColor.x, list.clearColor.y, list.clearColor.z, list.clearColor.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    const glm::mat4 viewProjection = list.view.projection * list.view.view;
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(Uniform(meshProgram_, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniformMatrix4fv(Uniform(meshProgram_, "uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.shadow.lightViewProjection));
    glUniform3fv(Uniform(meshProgram_, "uLightDirection"), 1,
                 glm::value_ptr(list.shadow.lightDirection));
    // One shadow map pixel in texture coordinates, for example 1/1024 for a map 1024 wide.
    glUniform2f(Uniform(meshProgram_, "uShadowTexel"), 1.0f / static_cast<float>(shadowSize_),
                1.0f / static_cast<float>(shadowSize_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(Uniform(meshProgram_, "uShadowMap"), 0);
    for (MeshShape shape : kAllMeshShapes) {
        const MeshBatch& batch = list.batch(shape);
        if (batch.size() == 0) continue;
        const ShapeBuffers& b = shapes_[static_cast<std::size_t>(shape)];
        glBindVertexArray(b.vao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, b.vertexCount, static_cast<GLsizei>(batch.size()));
        ++stats.drawCalls;
        stats.triangles +=
            static_cast<long long>(b.vertexCount / 3) * static_cast<long long>(batch.size());
    }
    // Quads and interface triangles may face either way, so culling would make some of them
    // vanish.
    glDisable(GL_CULL_FACE);

    // Facing quads and world text: blended over the scene, tested against it, not written.
    quadVertices_.clear();
    AppendFacingQuads(list);
    // The marks split the shared buffer into ranges. Two quads and one text of 3 placed glyphs
    // give textStart = 12 and worldEnd = 12 + 3 * 2 * 6 = 48; the interface follows from there.
    const std::size_t textStart = quadVertices_.size();
    AppendTexts(list);
    const std::size_t worldEnd = quadVertices_.size();
    std::vector<std::size_t> uiStarts;
    if (ui) {
        for (const UiBatch& batch : ui->batches()) {
            // One start per batch, even for an empty one, so that uiStarts[i] always belongs to
            // batches()[i] in the drawing loop.
            uiStarts.push_back(quadVertices_.size());
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                // Indices are resolved here, since the buffer is drawn without an index buffer; a
                // vertex shared by two triangles is copied for each.
                const UiVertex& v = ui->vertices()[ui->indices()[i]];
                quadVertices_.push_back(
                    {{v.position, 0.0f}, v.uv, v.color, {0.5f, 0.5f, 0.0f, 1.0f}});
            }
        }
    }
    // A frame of meshes alone still has to be resolved, or the smoothed scene would never reach
    // the window. Resolve turns depth testing off, hence the enable after it.
    if (quadVertices_.empty()) {
        if (edges_) edges_->Resolve();
        glEnable(GL_DEPTH_TEST);
        glBindVertexArray(0);
        return stats;
    }
    glBindVertexArray(quadVao_);
    StreamInto(quadBuffer_, quadBytes_, quadVertices_.data(),
               quadVertices_.size() * sizeof(QuadVertex));
    glUseProgram(quadProgram_);
    glUniform1i(Uniform(quadProgram_, "uTexture"), 0);
    glEnable(GL_BLEND);
    // Alpha takes the source at full weight, so drawing over an opaque pixel keeps it opaque: 0.5
    // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended quads are hidden by nearer meshes but must not hide one another, so they test depth
    // without writing it.
    glDepthMask(GL_FALSE);
    glUniformMatrix4fv(Uniform(quadProgram_, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    DrawQuadRange(0, textStart, atlasTexture_, stats);
    DrawQuadRange(textStart, worldEnd - textStart, fontTexture_, stats);

    if (edges_) {
        // The scene is complete: onto the window with its edges smoothed, the interface after.
        edges_->Resolve();
        // Resolve binds its own vertex array and program and turns blending and depth testing off;
        // the interface needs the quad state back.
        glBindVertexArray(quadVao_);
        glUseProgram(quadProgram_);
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }

    // The interface: screen pixels, origin at the bottom-left, over everything.
    if (ui && !uiStarts.empty()) {
        glDisable(GL_DEPTH_TEST);
        // Maps pixel (0, 0) to the bottom-left corner and (width, height) to the top-right one.
        // The program's earlier view matrix is replaced, so the world ranges have to be drawn
        // before this.
        const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f,
                                            static_cast<float>(height), -1.0f, 1.0f);
        glUniformMatrix4fv(Uniform(quadProgram_, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(pixels));
        for (std::size_t i = 0; i < uiStarts.size(); ++i) {
            const UiBatch& batch = ui->batches()[i];
            // A font batch without a font falls back to the white texture, as does a picture that
            // PixelsTexture can't use.
            const unsigned texture = batch.texture == UiTexture::Pixels
                                         ? PixelsTexture(batch.pixels)
                                     : batch.texture == UiTexture::Font && font_ ? fontTexture_
                                                                                 : whiteTexture_;
            DrawQuadRange(uiStarts[i], batch.indexCount, texture, stats);
        }
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    DropUnusedPixelTextures();
    return stats;
}

// Turning it on twice keeps the existing pass. A new one is stored only after its Init succeeds,
// so a failure leaves smoothing off and Render unaffected.
Status GlRenderer::SetEdgeSmoothing(bool on) {
    if (!on) {
        edges_.reset();
        return Status::Ok();
    }
    if (edges_) return Status::Ok();
    auto pass = std::make_unique<EdgeSmoothingPass>();
    if (Status st = pass->Init(); !st.ok()) return st;
    edges_ = std::move(pass);
    return Status::Ok();
}

// Returns width * height RGBA pixels of the window's framebuffer with the top row first. Call it
// after Render, which has resolved any smoothed scene into that framebuffer by then.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) *
                                       static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL delivers the bottom row first, so the rows are copied in reverse: with a height of 3,
    // output row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    topDown.data() + static_cast<std::size_t>(y) * row);
    }
    return topDown;
}

}  // namespace bistro::platform
