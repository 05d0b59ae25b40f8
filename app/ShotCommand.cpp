#include "ShotCommand.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "PromoSample.h"
#include "autoplay/AutoPlayer.h"
#include "characters/input/JoystickDisplay.h"
#include "engagement/promo/PromoVideoPlayer.h"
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

namespace {

struct ShotScreen {
    const char* name;
    const char* what;
    bool video;
};
constexpr ShotScreen kScreens[] = {
    {"promo-banner", "a promotional banner (a sample game's, painted in code)", false},
    {"promo-video", "the promotional video mode, playing a sample game's video", true},
};

const ShotScreen* FindScreen(const std::string& name) {
    for (const ShotScreen& s : kScreens)
        if (name == s.name) return &s;
    return nullptr;
}

// A save folder of the picture's own, removed when the picture is written.
class ScratchSave {
public:
    ScratchSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bistro-shot-XXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchSave() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::string ShotScreenHelp() {
    std::string out;
    for (const ShotScreen& s : kScreens) out += std::string("  ") + s.name + ": " + s.what + "\n";
    return out;
}

int RunShot(const ShotArgs& args) {
    const ShotScreen* screen = nullptr;
    if (!args.screen.empty()) {
        screen = FindScreen(args.screen);
        if (!screen) {
            std::cerr << "bistro: no screen named \"" << args.screen << "\" (";
            for (const ShotScreen& s : kScreens)
                std::cerr << (&s == kScreens ? "" : ", ") << s.name;
            std::cerr << ")\n";
            return 2;
        }
    }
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

    // A fresh in-memory save: a picture never touches the player's progress.
    AppConfig config;
    config.seed = args.seed;
    config.dataDir = args.dataDir.empty() ? game::DefaultDataDir() : args.dataDir;
    config.autosaveSeconds = 0.0;
    // The promotional screens read their media from a save folder: a scratch one here.
    std::optional<ScratchSave> scratchSave;
    if (screen) {
        scratchSave.emplace();
        if (scratchSave->path().empty()) {
            std::cerr << "bistro: no scratch folder for the picture\n";
            return 1;
        }
        if (Status st = WritePromoSample(scratchSave->path()); !st.ok()) {
            std::cerr << "bistro: " << st.error() << "\n";
            return 1;
        }
        config.saveDir = scratchSave->path();
    }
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
    // The screen opens after the first frame (whose first activations hide the overlay). The
    // video opens a fifth of a second before the picture, so that it shows a frame past its
    // first. The banner opens a second before; with --idle 3.5 s before, so that its close
    // button shows (the autoplayer's steering finger would tap it open meanwhile).
    const long long lead = screen && screen->video ? 12 : args.autoplay ? 60 : 210;
    const long long openAt = screen ? std::max(1LL, frames - lead) : -1;
    for (long long i = 0; i < frames; ++i) {
        if (i == openAt) {
            auto* promo = engagement::PromoVideoPlayer::Instance();
            const bool shown = promo && (screen->video ? promo->ShowVideo() : promo->ShowBanner());
            if (!shown) {
                std::cerr << "bistro: the screen \"" << screen->name << "\" did not open\n";
                return 1;
            }
        }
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
              << (*window)->videoDriver() << "), " << (*window)->samples() << " samples a pixel\n";
    return 0;
}

}  // namespace bistro::app
