/*
 * Joins the scene walk to the GPU: each Draw fills list_ on the CPU, then hands it to the GL
 * renderer with the optional interface list. The list stays readable through lastList until the
 * next Draw.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Font.h"

namespace bistro::platform {

void SceneRenderer::PreparePictures() {
    // Both are made once, under the initialisation guard of their function-local statics.
    Font::Default();
    SpriteAtlas::Image();
}

Result<std::unique_ptr<SceneRenderer>> SceneRenderer::Create(
    const std::filesystem::path& programCache) {
    auto gl = GlRenderer::Create(Font::Default(), programCache);
    if (!gl) return Error{gl.error()};
    std::unique_ptr<SceneRenderer> r(new SceneRenderer());
    r->gl_ = std::move(gl).value();
    return r;
}

RenderStats SceneRenderer::Draw(Application& app, int width, int height, float deltaTime,
                                const UiDrawList* ui) {
    // An empty framebuffer would make the aspect divide by zero; the last list and the particles
    // stay as they were.
    if (width <= 0 || height <= 0) return {};
    Screen& screen = Screen::Of(app);
    // Set before Build, so that the frame's view is made with the new size already in place.
    if (screen.width() != width || screen.height() != height) screen.SetSize(width, height);
    builder_.Build(app, static_cast<float>(width) / static_cast<float>(height), deltaTime, list_);
    return gl_->Render(list_, ui, width, height);
}

}  // namespace bistro::platform
