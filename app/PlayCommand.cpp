#include "PlayCommand.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <unordered_map>

#include "GameSave.h"
#include "StartTiming.h"
#include "autoplay/AutoPlayer.h"
#include "game/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/render/GlWindow.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/sdk/Toast.h"
#include "platform/sdk/ToastOverlay.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"

using namespace bistro::platform;

namespace bistro::app {

namespace {

// Letters and digits map by their offset from the first of the run: SDLK_d is SDLK_a + 3, so it
// becomes KeyCode::A + 3. This needs A to Z and Alpha0 to Alpha9 to stay consecutive and in order
// in KeyCode.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        // Handle drops None, so a key without a mapping never reaches Keyboard.
        default:
            return KeyCode::None;
    }
}

// Window events to the engine's input: pixels of the drawable, origin at the bottom-left.
class InputPump {
public:
    InputPump(Application& app, GlWindow& window) : app_(app), window_(window) {}

    bool quit = false;
    bool userPaused = false;
    bool focused = true;
    // Something the paused picture shows may have changed (an event came in).
    bool changed = true;

    void Poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }
    // While paused: sleeps until an event comes or `ms` pass, then takes the events.
    void WaitAndPoll(int ms) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms) != 0) {
            Handle(e);
            Poll();
        }
    }

private:
    // Mouse positions come in window units from the top-left, and the drawable can have more
    // pixels than that. With a 540 x 960 window over a 1080 x 1920 drawable both scales are 2, so
    // (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    glm::vec2 FromWindow(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.sdlWindow(), &ww, &wh);
        const glm::ivec2 px = window_.drawableSize();
        const float sx = static_cast<float>(px.x) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(px.y) / static_cast<float>(std::max(wh, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(px.y) - static_cast<float>(y) * sy};
    }
    // SDL gives touches as fractions of the window, so only the drawable size is needed: y = 0.25
    // on a 1920 pixel height becomes 0.75 * 1920 = 1440 from the bottom.
    glm::vec2 FromTouch(float x, float y) const {
        const glm::ivec2 px = window_.drawableSize();
        return {x * static_cast<float>(px.x), (1.0f - y) * static_cast<float>(px.y)};
    }
    // Gives each SDL finger the smallest number not in use and keeps it until the finger lifts or
    // focus is lost. With 0, 1 and 2 held, lifting 1 makes the next new finger 1 again. The search
    // ends because n held fingers cannot fill all of 0 to n.
    int FingerId(SDL_FingerID id) {
        auto it = fingers_.find(id);
        if (it != fingers_.end()) return it->second;
        int next = 0;
        for (;; ++next) {
            bool used = false;
            for (const auto& [k, v] : fingers_) used |= v == next;
            if (!used) break;
        }
        fingers_[id] = next;
        return next;
    }

    void SetFocus(bool hasFocus) {
        // Minimizing can bring both a minimize and a focus-lost event; the second one changes
        // nothing.
        if (focused_ == hasFocus) return;
        focused_ = hasFocus;
        focused = hasFocus;
        // The release of a key, button or finger may never arrive once focus is gone, so
        // everything held is let go here; otherwise it would still count as held on return.
        if (!hasFocus) {
            Pointer::Of(app_).CancelAll();
            Keyboard::Of(app_).ReleaseAll();
            fingers_.clear();
        }
        // Regained focus resumes the game only if the player had not paused it with Escape.
        app_.SetPaused(!hasFocus || userPaused);
    }

    // A tap on the paused game resumes it; the tap itself steers nothing.
    bool ResumedByTap() {
        if (!userPaused) return false;
        userPaused = false;
        app_.SetPaused(!focused_);
        return true;
    }

    void Handle(const SDL_Event& e) {
        Pointer& pointer = Pointer::Of(app_);
        changed = true;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetFocus(true);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetFocus(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetFocus(true);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const KeyCode code = ToKeyCode(e.key.keysym.sym);
                if (code == KeyCode::None) break;
                if (e.type == SDL_KEYDOWN) {
                    Keyboard::Of(app_).PressKey(code);
                    if (code == KeyCode::Escape) {
                        userPaused = !userPaused;
                        app_.SetPaused(userPaused || !focused_);
                    }
                } else {
                    Keyboard::Of(app_).ReleaseKey(code);
                }
                break;
            }
            // Touches come as finger events; SDL's mouse copies of them are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    !ResumedByTap())
                    pointer.PointerDown(Pointer::kMouse, FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer.PointerUp(Pointer::kMouse, FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer.PointerMove(Pointer::kMouse, FromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                if (!ResumedByTap())
                    pointer.PointerDown(FingerId(e.tfinger.fingerId),
                                        FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                pointer.PointerMove(FingerId(e.tfinger.fingerId),
                                    FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                pointer.PointerUp(FingerId(e.tfinger.fingerId),
                                  FromTouch(e.tfinger.x, e.tfinger.y));
                fingers_.erase(e.tfinger.fingerId);
                break;
            default:
                break;
        }
    }

    Application& app_;
    GlWindow& window_;
    bool focused_ = true;
    // Holds the fingers currently down, keyed by SDL's id, with the small number Pointer knows
    // them by.
    std::unordered_map<SDL_FingerID, int> fingers_;
};

// A dimmed screen while the game is paused, with how to go on.
void PausedOverlay(UiDrawList& ui, glm::ivec2 size) {
    ui.AddQuad({0.0f, 0.0f}, glm::vec2(size), {0.0f, 0.0f, 0.0f, 0.45f});
    if (const Font* font = Font::Default()) {
        const auto centred = [&](const char* text, float height, float y) {
            const glm::vec2 m = font->Measure(text, height);
            ui.AddText(*font, text, {(static_cast<float>(size.x) - m.x) * 0.5f, y}, height,
                       {1.0f, 1.0f, 1.0f, 1.0f});
        };
        const float h = static_cast<float>(size.y) * 0.05f;
        centred("Paused", h, static_cast<float>(size.y) * 0.5f);
        centred("Tap or press Esc to resume", h * 0.5f, static_cast<float>(size.y) * 0.5f - h);
    }
}

// Inside the save folder, so that a save folder of its own (--save) is a fresh start in every
// way; anything in it may be deleted, and is rebuilt.
constexpr const char* kProgramCacheFolder = "shader-cache";

// Between two pictures of a paused game that nothing changed.
constexpr int kPausedRedrawMs = 250;  // milliseconds [Limit: > 0]

}  // namespace

std::optional<int> RunPlay(const PlayArgs& args, const std::filesystem::path& saveDir) {
    StartTiming timing(args.timing);
    // Opening the window and its context is the longest wait of the start, and needs only
    // this thread: the renderer's pictures are drawn meanwhile (Create waits for them).
    std::future<void> pictures = std::async(std::launch::async, &SceneRenderer::PreparePictures);
    WindowOptions wo;
    wo.title = "Bistro";
    wo.samples = 4;
    auto window = GlWindow::Open(wo);
    // SDL falls back to drivers that show nothing when there is no display: that is no window.
    if (!window || (*window)->videoDriver() == "offscreen" || (*window)->videoDriver() == "dummy")
        return std::nullopt;
    timing.Mark("window open");
    auto renderer = SceneRenderer::Create(saveDir / kProgramCacheFolder);
    if (!renderer) {
        std::cerr << "bistro: " << renderer.error() << "\n";
        return std::nullopt;
    }
    timing.Mark("renderer ready");
    // Multisampled on a graphics card; on a software renderer the window has no samples
    // (they would cost main memory, see GlWindow) and the edges are smoothed in a pass.
    if ((*window)->samples() == 0) {
        if (Status st = (*renderer)->SetEdgeSmoothing(true); !st.ok())
            std::cerr << "bistro: " << st.error() << "; edges are drawn unsmoothed\n";
    }
    GameSave save;
    if (int code = OpenGameSave(saveDir, save, std::cerr); code != kExitDone) return code;
    AppConfig config;
    config.prefs = std::move(save.store);
    config.seed = args.seed;
    config.dataDir = args.dataDir.empty() ? game::DefaultDataDir() : args.dataDir;
    config.saveDir = saveDir;
    Application app(std::move(config));
    if (args.world > 0) app.prefs().SetInt("CurrentWorldIndex", args.world - 1);
    {
        const glm::ivec2 px = (*window)->drawableSize();
        Screen::Of(app).SetSize(px.x, px.y);
    }
    // A player is at the window: consent is asked in a dialog, ads wait for the close
    // buttons, and a promoted page opens in the browser. The autoplayer is no one to ask:
    // its consent and its taps on promoted pages are a headless run's.
    ConsentService::Set(app, std::make_unique<DesktopConsent>(app, !args.autoplay));
    if (!args.autoplay) UrlOpener::Set(app, std::make_unique<DesktopUrlOpener>());
    AdNetwork::Set(app,
                   std::make_unique<HouseAdNetwork>(app, HouseAdSettings::FromEnvironment(), true));
    if (Status st = game::StartGame(app); !st.ok()) {
        std::cerr << "bistro: " << st.error() << "\n";
        return 1;
    }
    timing.Mark("game started");
    Pointer::Of(app);
    Keyboard::Of(app);
    // Its chores are the progress a watcher can follow, as in the headless run.
    if (args.autoplay) autoplay::AutoPlayer::Install(app).Brain().logChores = true;
    InputPump input(app, **window);
    UiDrawList ui;
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 lastDrawn = last;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!input.quit && !app.hasQuit()) {
        // A paused game would draw the same picture again and again (a software renderer
        // spends a core on it): it sleeps until an event may have changed the picture, and
        // draws a few times a second only while a toast is up (it runs out on its own).
        const bool toastUp = Toast::Of(app).Showing().has_value();
        if (app.isPaused() && !input.changed)
            input.WaitAndPoll(kPausedRedrawMs);
        else
            input.Poll();
        if (input.quit) break;
        const double sinceDrawn =
            static_cast<double>(SDL_GetPerformanceCounter() - lastDrawn) / ticks * 1000.0;
        if (app.isPaused() && !input.changed && (!toastUp || sinceDrawn < kPausedRedrawMs))
            continue;
        input.changed = false;
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) must not turn into one huge step.
        const float dt = static_cast<float>(std::min(static_cast<double>(now - last) / ticks, 0.1));
        last = now;
        if (!app.isPaused()) app.Frame(dt);
        const glm::ivec2 px = (*window)->drawableSize();
        ui.Clear();
        UiDrawListBuilder::Build(app, ui);
        DrawAds(app, ui, px);
        DrawToast(app, ui, px);
        if (app.isPaused()) PausedOverlay(ui, px);
        (*renderer)->Draw(app, px.x, px.y, app.isPaused() ? 0.0f : app.time().deltaTime, &ui);
        (*window)->Swap();
        timing.AfterFrame(app);
        lastDrawn = SDL_GetPerformanceCounter();
        // Where the swap does not wait for the display (no vertical sync, virtual screens),
        // cap at about 60 frames a second rather than spin.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
    app.Quit();
    if (app.lastSaveFailed()) {
        std::cerr << "bistro: the last save failed; the progress since the last good save is "
                     "lost\n";
        return kExitSaveFailed;
    }
    return kExitDone;
}

}  // namespace bistro::app
