#pragma once
// The window build's drawing of an application's scenes: builds the frame's render list and
// draws it with the GPU renderer on the current context. The window loop and `bistro shot`
// call Draw after each Application::Frame.
#include <filesystem>
#include <memory>

#include "platform/render/GlRenderer.h"
#include "platform/render/RenderListBuilder.h"

namespace bistro::platform {

class Application;
class UiDrawList;

class SceneRenderer {
public:
    // Needs a current GL 3.3 context (GlWindow). Text uses Font::Default(). The GL programs
    // are kept in `programCache` between runs (GlProgramCache.h); empty builds them each time.
    static Result<std::unique_ptr<SceneRenderer>> Create(
        const std::filesystem::path& programCache = {});

    // The renderer's pictures made on the CPU (the sprite atlas, the font's glyphs) need no
    // GL context: a window's start makes them on another thread while the context opens.
    // Create waits for them if they are not done. Safe to call from any thread, any number
    // of times.
    static void PreparePictures();

    // Also sets the application's Screen size to the framebuffer's, so cameras and the
    // pointer agree with what is drawn.
    RenderStats Draw(Application& app, int width, int height, float deltaTime,
                     const UiDrawList* ui = nullptr);
    std::vector<std::uint8_t> ReadPixels(int width, int height) const {
        return gl_->ReadPixels(width, height);
    }

    // See GlRenderer::SetEdgeSmoothing.
    Status SetEdgeSmoothing(bool on) { return gl_->SetEdgeSmoothing(on); }
    bool EdgeSmoothing() const { return gl_->EdgeSmoothing(); }

    RenderListBuilder& builder() { return builder_; }
    const RenderList& lastList() const { return list_; }

private:
    SceneRenderer() = default;
    std::unique_ptr<GlRenderer> gl_;
    RenderListBuilder builder_;
    RenderList list_;
};

}  // namespace bistro::platform
