#include "ShotCommand.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "characters/input/JoystickDisplay.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/ShotScreens.h"
#include "platform/input/Screen.h"
#include "platform/render/GlWindow.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/ToastOverlay.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"

using namespace bistro::platform;

namespace bistro::app {

// The last %c is there to catch trailing text: "540x960" fills three fields and passes, "540x960p"
// fills four and "540" one, and both fail. The outputs are written only on success.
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

std::string ShotScreenList() {
    std::string text;
    for (const ShotScreen& s : ShotScreens::Global().all())
        text += "  " + s.name + std::string(s.name.size() < 22 ? 22 - s.name.size() : 1, ' ') +
                s.description + "\n";
    return text;
}

namespace {

// How much longer than --after a screen may take to open before the shot gives up.
constexpr double kOpenGraceSeconds = 15.0;  // game seconds [Limit: > 0]

// A copy of the save's store in a folder of its own, removed when the shot ends: the shot
// plays on it and may write it, the player's save stays as it was.
class SaveCopy {
public:
    ~SaveCopy() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    // An empty save folder of the shot's own.
    Status MakeEmpty() {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "bistro-shot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Error{"no temporary folder for the shot's save"};
        dir_ = pattern;
        return Status::Ok();
    }
    Status Make(const std::filesystem::path& from) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path db = from / PrefsStore::kFileName;
        if (!fs::is_regular_file(db, ec))
            return Error{from.string() + ": no save there (no " +
                         std::string(PrefsStore::kFileName) + ")"};
        std::string pattern = (fs::temp_directory_path(ec) / "bistro-shot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Error{"no temporary folder for the save's copy"};
        dir_ = pattern;
        // The store and its write-ahead log together, so that the copy holds what was saved.
        for (const char* suffix : {"", "-wal"}) {
            const fs::path src = from / (std::string(PrefsStore::kFileName) + suffix);
            if (!fs::exists(src, ec)) continue;
            fs::copy_file(src, dir_ / src.filename(), ec);
            if (ec) return Error{src.string() + ": not copied: " + ec.message()};
        }
        return Status::Ok();
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace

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
    const ShotScreen* screen = nullptr;
    if (!args.screen.empty()) {
        screen = ShotScreens::Global().Find(args.screen);
        if (!screen) {
            std::cerr << "bistro: no screen \"" << args.screen
                      << "\" (bistro shot --help lists them)\n";
            return 2;
        }
    }
    SaveCopy copy;
    std::unique_ptr<PrefsStore> store;
    if (!args.fromSave.empty()) {
        if (Status st = copy.Make(args.fromSave); !st.ok()) {
            std::cerr << "bistro: " << st.error() << "\n";
            return 1;
        }
        auto opened = PrefsStore::Open(copy.dir());
        if (!opened) {
            std::cerr << "bistro: " << args.fromSave.string() << ": " << opened.error() << "\n";
            return 1;
        }
        store = std::move(opened).value();
    } else if (screen && screen->prepareSave) {
        if (Status st = copy.MakeEmpty(); !st.ok()) {
            std::cerr << "bistro: " << st.error() << "\n";
            return 1;
        }
    }
    if (screen && screen->prepareSave) {
        if (Status st = screen->prepareSave(copy.dir()); !st.ok()) {
            std::cerr << "bistro: " << st.error() << "\n";
            return 1;
        }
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

    // A fresh in-memory save, or a copy of the one given: a picture never touches the
    // player's progress.
    AppConfig config;
    config.prefs = std::move(store);
    config.saveDir = copy.dir();
    config.seed = args.seed;
    config.dataDir = args.dataDir.empty() ? game::DefaultDataDir() : args.dataDir;
    config.autosaveSeconds = 0.0;
    Application app(std::move(config));
    if (args.world > 0) app.prefs().SetInt("CurrentWorldIndex", args.world - 1);
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    // A world that does not load leaves the boot scene on screen: no picture of the game.
    std::string loadError;
    const EventConnection loadFailed =
        app.SceneLoadFailed.Connect([&](const std::string& e) { loadError = e; });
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
    bool opened = screen == nullptr;
    // Asked after the first frame at the earliest: its activations hide the overlays.
    const long long askAfter =
        screen && screen->leadSeconds > 0.0f ? frames - std::llround(screen->leadSeconds / dt) : 0;
    for (long long i = 0; i < frames && loadError.empty(); ++i) {
        app.Frame(dt);
        if (!opened && i >= askAfter) opened = screen->open(app);
        // Particles age with every frame even though only the last one is drawn.
        if (i + 1 < frames)
            (*renderer)->builder().Build(app, static_cast<float>(px.x) / static_cast<float>(px.y),
                                         dt, scratch);
    }
    // A screen that waits for something the game loads in its own time (an ad) is given a
    // little longer: the picture is then taken half a second after it opens.
    const long long graceFrames = std::llround(kOpenGraceSeconds / dt);
    long long settle = -1;  // frames still to play once the screen opened late
    for (long long i = 0; (!opened || settle > 0) && i < graceFrames && loadError.empty(); ++i) {
        (*renderer)->builder().Build(app, static_cast<float>(px.x) / static_cast<float>(px.y), dt,
                                     scratch);
        app.Frame(dt);
        if (opened) {
            --settle;
        } else if ((opened = screen->open(app))) {
            settle = std::llround(0.5 / dt);
        }
    }
    if (!loadError.empty()) {
        std::cerr << "bistro: " << loadError << "; no picture written\n";
        app.Quit();
        return 1;
    }
    if (!opened) {
        std::cerr << "bistro: the screen \"" << args.screen << "\" did not open within "
                  << args.after + kOpenGraceSeconds << " game seconds (give a longer --after)\n";
        app.Quit();
        return 1;
    }
    UiDrawList ui;
    UiDrawListBuilder::Build(app, ui);
    DrawAds(app, ui, px);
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
