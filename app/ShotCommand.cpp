#include "ShotCommand.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "characters/input/JoystickDisplay.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/render/GlWindow.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdk/ToastOverlay.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"

using namespace bistro::platform;

namespace bistro::app {

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

int RunShot(const ShotArgs& args) {
    int width = 0, height = 0;
    if (!ParseSize(args.size, width, height)) {
        std::cerr << "bistro: --size must be WxH (16 to 8192 pixels a side), not \"" << args.size
                  << "\"\n";
        return 2;
    }
    if (args.out.empty()) {
        std::cerr << "bistro: shot needs --out FILE.png\n";
        return 2;
    }
    WindowOptions wo;
    wo.title = "Bistro shot";
    wo.width = width;
    wo.height = height;
    wo.hidden = true;
    wo.resizable = false;
    wo.vsync = false;
    wo.videoDriver = "offscreen";
    wo.samples = 4;
    auto window = GlWindow::Open(wo);
    if (!window) {
        wo.videoDriver.clear();
        window = GlWindow::Open(wo);
    }
    if (!window) {
        std::cerr << "bistro: no OpenGL for the shot: " << window.error() << "\n";
        return 1;
    }
    auto renderer = SceneRenderer::Create();
    if (!renderer) {
        std::cerr << "bistro: " << renderer.error() << "\n";
        return 1;
    }
    // Multisampled on a graphics card; on a software renderer the window has no samples
    // (they would cost main memory, see GlWindow) and the edges are smoothed in a pass.
    if ((*window)->samples() == 0) {
        if (Status st = (*renderer)->SetEdgeSmoothing(true); !st.ok())
            std::cerr << "bistro: " << st.error() << "; edges are drawn unsmoothed\n";
    }

    // A fresh in-memory save: a picture never touches the player's progress.
    AppConfig config;
    config.seed = args.seed;
    config.dataDir = args.dataDir.empty() ? game::DefaultDataDir() : args.dataDir;
    config.autosaveSeconds = 0.0;
    Application app(std::move(config));
    app.prefs().SetInt("CurrentWorldIndex", args.world - 1);
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    if (Status st = game::StartGame(app); !st.ok()) {
        std::cerr << "bistro: " << st.error() << "\n";
        return 1;
    }
    if (args.autoplay) autoplay::AutoPlayer::Install(app);
    // The autoplayer steers with a finger of its own: a picture shows the game, not the hand.
    characters::JoystickDisplay::SetInputDrawn(app, args.showInput);
    const glm::ivec2 px = (*window)->drawableSize();
    // The interface is laid out for the picture's size, from the first frame on.
    Screen::Of(app).SetSize(px.x, px.y);
    const float dt = 1.0f / 60.0f;
    const long long frames = std::max(1LL, std::llround(args.after / dt));
    RenderList scratch;
    for (long long i = 0; i < frames; ++i) {
        app.Frame(dt);
        // Particles age with every frame even though only the last one is drawn.
        if (i + 1 < frames)
            (*renderer)->builder().Build(app, static_cast<float>(px.x) / static_cast<float>(px.y),
                                         dt, scratch);
    }
    UiDrawList ui;
    UiDrawListBuilder::Build(app, ui);
    DrawToast(app, ui, px);
    const RenderStats stats = (*renderer)->Draw(app, px.x, px.y, dt, &ui);
    const auto pixels = (*renderer)->ReadPixels(px.x, px.y);
    app.Quit();
    if (Status st = WritePng(args.out, px.x, px.y, pixels); !st.ok()) {
        std::cerr << "bistro: " << st.error() << "\n";
        return 1;
    }
    std::cout << "bistro shot: " << args.out.string() << " (" << px.x << "x" << px.y << ", "
              << stats.drawCalls << " draw calls, " << stats.triangles << " triangles, "
              << (*window)->videoDriver() << "), ";
    if ((*renderer)->EdgeSmoothing())
        std::cout << "edges smoothed in a pass\n";
    else
        std::cout << (*window)->samples() << " samples a pixel\n";
    return 0;
}

}  // namespace bistro::app
