#pragma once
// An SDL window with an OpenGL 3.3 core context made current. For pictures without a display
// open it hidden on SDL's "offscreen" video driver (EGL, no X server) or under Xvfb.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

struct SDL_Window;

namespace bistro::platform {

// Whether a GL_RENDERER name is one of Mesa's software renderers.
bool IsSoftwareRenderer(std::string_view renderer);

struct WindowOptions {
    std::string title = "Bistro";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
    // An SDL video driver to use ("offscreen", "x11", ...); empty: SDL's own choice. An
    // SDL_VIDEODRIVER set in the environment wins, so that whoever runs a tool chooses the
    // display it draws on (a headless shot under a virtual X server, say).
    std::string videoDriver;
    // Samples per pixel to ask for (smooth 3D edges); where the context offers none, the
    // window opens without. 0: a plain framebuffer.
    int samples = 0;  // [Limit: 0..16]
    // A software renderer keeps a multisampled framebuffer in main memory (Mesa's llvmpipe
    // takes about 16 MB for 4 samples of a 540 x 960 window): unless this is set, a window on
    // one opens without samples, and whoever draws smooths the edges in a pass instead.
    bool samplesOnSoftware = false;
};

class GlWindow {
public:
    static Result<std::unique_ptr<GlWindow>> Open(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // The samples per pixel the framebuffer got (0 without multisampling).
    int samples() const { return samples_; }
    std::uint32_t windowId() const;
    // Pixels of the drawable area (may exceed the window's size on high-density screens).
    glm::ivec2 drawableSize() const;
    const std::string& videoDriver() const { return driver_; }
    // The context draws on the processor (Mesa's llvmpipe or softpipe), not a graphics card.
    bool softwareRenderer() const { return software_; }
    // The context's renderer, as GL names it.
    const std::string& renderer() const { return renderer_; }
    void Swap();

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    int samples_ = 0;
    void* context_ = nullptr;
    std::string driver_;
    std::string renderer_;
    bool software_ = false;
};

}  // namespace bistro::platform
