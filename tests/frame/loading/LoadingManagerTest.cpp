/*
 * Tests the loading screen from the request to the finished scene switch. A load first moves the
 * bar over a timed stretch, then follows the real progress up to full, and then activates the new
 * scene; a frame later the screen is hidden and the finished event raised. The fixture boots a
 * scene that holds the manager, its screen and its bar, and the tests advance time by hand with
 * Frame. The manager is reached through static calls and must outlive the scene it was created in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/loading/LoadingManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "support/Recorder.h"

namespace loading_manager_test {

using namespace bistro;
using namespace bistro::platform;
using frame::LoadingManager;

namespace {

struct LoadingManagerTest : ::testing::Test {
    // Declared before app because the world's recorder object writes to it and is destroyed with
    // app.
    test::Journal j;
    Application app;
    Ref<SceneObject> content;
    Ref<Image> bar;
    int started = 0, finished = 0;
    // Declared last, so the connections go first and their callbacks cannot outlast the counters
    // and references they use.
    EventConnection c1, c2;

    void SetUp() override {
        app.RegisterScene("boot", [this](Scene& s) {
            SceneObject* root = s.CreateObject("loading");
            SceneObject* screen = s.CreateObject("content", &root->transform());
            bar = Ref<Image>(s.CreateObject("bar", &screen->transform())->AddComponent<Image>());
            auto* m = root->AddComponent<LoadingManager>();
            m->content = Ref<SceneObject>(screen);
            m->fillImage = bar;
            // With these numbers the timed stretch takes the bar from 0 to 0.5 in one second, and
            // the second half needs at least 0.5 / 2 = 0.25 seconds.
            m->fakeLoadStart = 0.0f;
            m->fakeLoadEnd = 0.5f;
            m->fakeLoadDuration = 1.0f;
            m->maxSpeed = 2.0f;
            content = Ref<SceneObject>(screen);
            return Status::Ok();
        });
        app.RegisterScene("world", [this](Scene& s) {
            s.CreateObject("w")->AddComponent<test::Recorder>(&j, "w");
            return Status::Ok();
        });
        ASSERT_TRUE(app.LoadScene("boot"));
        // Connected after the boot scene is loaded, so the counters see just the loads that the
        // tests ask for.
        c1 = LoadingManager::LoadingStarted().Connect([this] { ++started; });
        c2 = LoadingManager::LoadingFinished().Connect([this] {
            ++finished;
            EXPECT_FALSE(content->activeSelf()) << "finished is raised after the screen is hidden";
        });
    }

    bool WorldActive() const { return app.activeScene() && app.activeScene()->name() == "world"; }
};

TEST_F(LoadingManagerTest, TimedPhaseThenProgressPhaseThenActivation) {
    ASSERT_NE(LoadingManager::Instance(), nullptr);
    EXPECT_FALSE(content->activeSelf());
    LoadingManager::Load("world");
    EXPECT_TRUE(LoadingManager::IsLoading());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(started, 1);
    // The scene is ready after one frame, yet the bar takes about a second to pass 0.5.
    float t = 0.0f;
    // The time limit ends the loop if the bar gets stuck; the check after it then fails instead of
    // the test hanging.
    while (bar->fillAmount() <= 0.5f && t < 5.0f) {
        EXPECT_FALSE(WorldActive());
        app.Frame(0.1f);
        t += 0.1f;
    }
    // Time moves in steps of 0.1, so the tolerance allows one step more or less.
    EXPECT_NEAR(t, 1.0f, 0.15f);
    // Then the bar runs to 1 at maxSpeed (2 per second): about a quarter second more.
    int frames = 0;
    while (!WorldActive() && frames < 100) {
        app.Frame(0.05f);
        ++frames;
        if (!WorldActive()) {
            EXPECT_LT(bar->fillAmount(), 1.0f + 1e-6f);
        }
    }
    EXPECT_TRUE(WorldActive());
    // At speed 2 a frame of 0.05 s adds up to 0.1, so half a bar is worth five frames. The upper
    // bound leaves a few for activating the scene.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 8);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    // The world becomes active while the manager still counts as loading; it takes this extra
    // frame to hide the screen and report the end.
    app.Frame(0.05f);
    EXPECT_FALSE(LoadingManager::IsLoading());
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);
    // The manager survived the switch.
    EXPECT_NE(LoadingManager::Instance(), nullptr);
}

TEST_F(LoadingManagerTest, LoadDuringLoadRestartsWithoutSecondStartedNotification) {
    LoadingManager::Load("world");
    for (int i = 0; i < 5; ++i) app.Frame(0.1f);
    const float before = bar->fillAmount();
    // Five frames at 0.5 per second bring the bar to roughly a quarter, clearly above the 0.05
    // expected after the restart, so the fall back is visible.
    EXPECT_GT(before, 0.1f);
    LoadingManager::Load("world");
    // Starts again from fakeLoadStart; the timed phase takes its first step at once.
    EXPECT_NEAR(bar->fillAmount(), 0.0f + 0.5f * 0.1f, 1e-5f);
    for (int i = 0; i < 60 && LoadingManager::IsLoading(); ++i) app.Frame(0.1f);
    EXPECT_TRUE(WorldActive());
    // The second Load joins the loading already announced: one start and one finish for two
    // requests.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    // The world was built and activated once: the abandoned load never ran a hook.
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "w.created"), 1);
}

TEST_F(LoadingManagerTest, SecondManagerDestroysItsOwnObject) {
    Scene& extra = app.CreateScene("extra");
    SceneObject* dup = extra.CreateObject("dup");
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards where the
    // plain pointer could not.
    Ref<SceneObject> dupRef(dup);
    LoadingManager* first = LoadingManager::Instance();
    dup->AddComponent<LoadingManager>();
    app.Frame(0.01f);
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(LoadingManager::Instance(), first);
}

TEST_F(LoadingManagerTest, UnknownSceneEndsTheLoadWithAnError) {
    ScopedLogCapture log;
    LoadingManager::Load("nowhere");
    // The frame limit covers 4 seconds, well beyond the timed stretch, so a load that never ends
    // fails below.
    for (int i = 0; i < 40 && LoadingManager::IsLoading(); ++i) app.Frame(0.1f);
    EXPECT_FALSE(LoadingManager::IsLoading());
    // The old scene stays active, since a name that cannot be loaded must not leave the
    // application without one.
    EXPECT_EQ(app.activeScene()->name(), "boot");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nowhere"));
}

TEST(LoadingManagerFallback, WithoutInstanceLoadSwitchesAtOnceWithoutNotifications) {
    Application app;
    app.RegisterScene("a", [](Scene&) { return Status::Ok(); });
    app.RegisterScene("b", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("a"));
    int calls = 0;
    EventConnection c = LoadingManager::LoadingStarted().Connect([&] { ++calls; });
    // No scene here contains a manager, so the switch happens inside the call; the checks follow
    // without a single frame.
    LoadingManager::Load("b");
    EXPECT_EQ(app.activeScene()->name(), "b");
    EXPECT_FALSE(LoadingManager::IsLoading());
    EXPECT_EQ(calls, 0);
}

}  // namespace

}  // namespace loading_manager_test
