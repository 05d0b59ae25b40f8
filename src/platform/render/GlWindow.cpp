#include "platform/render/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace bistro::platform {

bool IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

Result<std::unique_ptr<GlWindow>> GlWindow::Open(const WindowOptions& options) {
    if (!options.videoDriver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_NORMAL);
    }
    const int init = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!options.videoDriver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (init != 0) return Error{std::string("no video: ") + SDL_GetError()};

    // The GL library stays loaded (and video stays up) for the rest of the process: drivers
    // keep state past their unload, and windows may open again (tests open many).
    // A failure shuts video down again, so that another driver can be tried.
    const auto fail = [](std::string what, SDL_Window* window) {
        what += SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Error{what};
    };
    if (SDL_GL_LoadLibrary(nullptr) != 0) return fail("no OpenGL library: ", nullptr);

    std::unique_ptr<GlWindow> w(new GlWindow());
    w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const auto open = [&](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->window_ && !w->context_ && samples > 0) {
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
        }
    };
    const int samples = std::clamp(options.samples, 0, 16);
    const auto readRenderer = [&] {
        using GetString = const unsigned char* (*)(unsigned);
        const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned kGlRenderer = 0x1F01;
        const unsigned char* name = get ? get(kGlRenderer) : nullptr;
        w->renderer_ = name ? reinterpret_cast<const char*>(name) : "";
        w->software_ = IsSoftwareRenderer(w->renderer_);
    };
    if (samples > 0 && !options.samplesOnSoftware) {
        // Which renderer it is shows only once a context is made: a plain one first, and the
        // multisampled one on a graphics card.
        open(0);
        if (w->context_) {
            readRenderer();
            if (!w->software_) {
                SDL_GL_DeleteContext(static_cast<SDL_GLContext>(w->context_));
                SDL_DestroyWindow(w->window_);
                w->context_ = nullptr;
                w->window_ = nullptr;
                open(samples);
            }
        }
    } else {
        open(samples);
    }
    // No multisampled framebuffer on offer: a plain one still draws the game.
    if (!w->window_ && samples > 0) open(0);
    if (!w->window_) return fail("cannot open a window: ", nullptr);
    if (!w->context_) {
        SDL_Window* window = w->window_;
        w->window_ = nullptr;
        return fail("no OpenGL 3.3 context: ", window);
    }
    readRenderer();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    int got = 0;
    if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got) == 0) w->samples_ = got;
    // The attributes stay set for the process: a later window asks afresh.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

std::uint32_t GlWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

glm::ivec2 GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace bistro::platform
