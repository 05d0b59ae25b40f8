// The shipped interface, booted from the real data as the game starts: the loading screen
// draws its bar over the world while world 1 loads, world 1 opens on the start panel, a tap
// brings up the game-play panel, and the cash counter along the top counts coins up as they
// land.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/FlyingResource.h"
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "economy/display/ResourcesDisplayer.h"
#include "frame/loading/LoadingManager.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/GamePlayPanel.h"
#include "presentation/StartPanel.h"

namespace bistro::economy::test {
namespace game_canvas_test {
namespace {

using namespace bistro::platform;

// Fifty frames a second, so the waits below of 15 and 3 seconds come to 750 and 150 frames.
constexpr float kDt = 0.02f;

struct GameCanvasTest : ::testing::Test {
    ScopedLogCapture log;  // before the application: its teardown may still log
    Application app{Config()};

    static AppConfig Config() {
        AppConfig config;
        config.dataDir = BISTRO_DATA_DIR;
        config.autosaveSeconds = 0.0;
        return config;
    }

    // Replaces the audio output before a scene loads, so the run makes no sound and needs no audio
    // device.
    GameCanvasTest() { AudioOutput::Set(app, std::make_unique<SilentAudioOutput>()); }

    // Runs at least one frame before asking, and returns the number of the frame after which the
    // condition first held, counted from 1, or -1 if it never did. Callers therefore test for a
    // result of at least 0.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            app.Frame(kDt);
            if (done()) return i;
        }
        return -1;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Frame(kDt);
    }
    // The check for a scene comes first because there may be no active one.
    bool InWorld1() const { return app.activeScene() && app.activeScene()->name() == "World1"; }
    // Press and release are each followed by a frame, so the interface sees them in two separate
    // frames.
    void Tap(glm::vec2 at) {
        Pointer::Of(app).PointerDown(0, at);
        Step(1);
        Pointer::Of(app).PointerUp(0, at);
        Step(1);
    }
};

TEST_F(GameCanvasTest,
       World1OpensOnTheStartPanelAndATapShowsTheCashCounterThatCountsCoinsAsTheyLand) {
    ASSERT_TRUE(game::PrepareGame(app).ok());
    ASSERT_TRUE(app.LoadScene(0));

    // While the world loads, the loading screen is a canvas over everything, its bar filling.
    ASSERT_GE(StepUntil([] { return frame::LoadingManager::IsLoading(); }, 10), 0);
    frame::LoadingManager* loading = frame::LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    SceneObject* screen = loading->content.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeInHierarchy());
    const Canvas* loadingCanvas = screen->GetComponent<Canvas>();
    ASSERT_NE(loadingCanvas, nullptr);
    EXPECT_TRUE(loadingCanvas->IsRoot());
    ASSERT_TRUE(loading->fillImage);
    EXPECT_EQ(&loading->fillImage->transform().parent()->sceneObject(), screen)
        << "the bar is on the screen";
    // The shipped bar takes as long as the load, a few frames: it fills before the world is in.
    const float early = loading->FillAmount();
    ASSERT_GE(StepUntil([&] { return loading->FillAmount() > early; }, 10), 0);
    EXPECT_FALSE(InWorld1());

    ASSERT_GE(StepUntil([&] { return InWorld1(); }, static_cast<int>(15 / kDt)), 0);
    Step(5);
    EXPECT_FALSE(screen->activeSelf()) << "hidden once the world is in";
    SceneObject* gameCanvas = app.FindWithTag("UICanvas");
    ASSERT_NE(gameCanvas, nullptr);
    EXPECT_LT(gameCanvas->GetComponent<Canvas>()->sortingOrder, loadingCanvas->sortingOrder);

    presentation::StartPanel* start = presentation::StartPanel::Instance();
    presentation::GamePlayPanel* play = presentation::GamePlayPanel::Instance();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(start->IsActive());
    EXPECT_FALSE(play->IsActive());

    const glm::vec2 size = Screen::Of(app).size();
    Tap(size * 0.5f);
    EXPECT_FALSE(start->IsActive());
    EXPECT_TRUE(play->IsActive());

    auto* row = app.FindObjectOfType<ResourcesDisplayer>();
    ASSERT_NE(row, nullptr);
    auto* slot = app.assets().Load<ScriptableResourceManager>("PlayerResourceManager");
    ASSERT_NE(slot, nullptr);
    ResourceManager* purse = slot->Manager();
    ASSERT_NE(purse, nullptr);
    EXPECT_EQ(row->ResourceCarrier(), static_cast<IResourceCarrier*>(purse));
    auto* cash = app.assets().Load<ResourceInfo>("WorldCash");
    ResourceDisplayer* counter = row->FindDisplayer(cash);
    ASSERT_NE(counter, nullptr) << "cash is shown even at 0";
    EXPECT_EQ(counter->countText->text, "0");
    EXPECT_EQ(counter->Icon(), "cash_w1");
    const auto placed = counter->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(placed.has_value());
    EXPECT_GT(placed->min.y, size.y * 0.85f) << "along the top edge";
    EXPECT_NEAR(placed->center().x, size.x * 0.5f, 1.0f) << "centred";

    purse->AddResource(cash, 1250, glm::vec3(0, 0, 0), false);
    bool flew = false;
    for (FlyingResource* f : app.FindObjectsOfType<FlyingResource>()) flew = flew || f->IsFlying();
    EXPECT_TRUE(flew);
    EXPECT_EQ(counter->countText->text, "0");
    ASSERT_GE(
        StepUntil([&] { return counter->countText->text == "1.2K"; }, static_cast<int>(3 / kDt)),
        0);

    // Loaded again (a restart, a trip back), the world opens on its start panel and the
    // first tap brings the counters back: the game-start event is armed anew.
    frame::LoadingManager::Load("World1");
    ASSERT_GE(StepUntil([&] { return InWorld1() && !frame::LoadingManager::IsLoading(); },
                        static_cast<int>(15 / kDt)),
              0);
    Step(5);
    ASSERT_NE(presentation::StartPanel::Instance(), nullptr);
    EXPECT_TRUE(presentation::StartPanel::Instance()->IsActive());
    Tap(size * 0.5f);
    ASSERT_NE(presentation::GamePlayPanel::Instance(), nullptr);
    EXPECT_TRUE(presentation::GamePlayPanel::Instance()->IsActive());
    auto* again = app.FindObjectOfType<ResourcesDisplayer>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->FindDisplayer(cash), nullptr);
    EXPECT_EQ(again->FindDisplayer(cash)->countText->text, "1.2K") << "the saved purse";

    for (const LogLine& l : log.lines())
        if (l.level == LogLevel::Error) ADD_FAILURE() << "logged: " << l.text;
}

}  // namespace
}  // namespace game_canvas_test
}  // namespace bistro::economy::test
