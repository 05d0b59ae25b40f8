// The travel point and the world buttons: a full fill boards the cook and drives the vehicle
// along its curve before the target world loads; a short stay does nothing; a target that
// cannot be loaded is one clear error with the cook left on foot; the world map's unlock
// animation is waited for on a first arrival only; the buttons wrap round the world list.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/player/Humanoid_Player.h"
#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "worlds/NextWorldButton.h"
#include "worlds/PreviousWorldButton.h"
#include "worlds/ScriptableWorldMapScreen.h"
#include "worlds/WorldTrigger.h"

namespace world_trigger_test {

using namespace bistro;
using namespace bistro::platform;
using frame::WorldData;
using frame::WorldIndexManager;
using worlds::WorldTrigger;

namespace {

// Plays travel between two tiny worlds, a diner and a pizzeria that lead to each other. Loading
// the "Boot" scene creates the world index, which loads the diner, and BuildDiner fills that scene
// from the fixture's fields, so a test must change those fields before it calls Boot. Stand feeds
// stays to the travel point without running a frame, and Frames then lets the drive, the map and
// the load go on. Objects are looked up afresh on each call because a scene load replaces them.
constexpr float kStep = 0.02f;

// A map screen that animates for as long as the test says.
class FakeMap : public Component, public worlds::IWorldMapScreen {
public:
    // Stays in the animating state until a test clears the flag, so the test decides when the wait
    // ends. The counter must be set before this is called.
    void ShowAndAnimateUnlock(WorldData* world) override {
        shownFor = world;
        animating = true;
        ++*calls;
    }
    bool IsAnimatingUnlock() const override { return animating; }
    WorldData* shownFor = nullptr;
    bool animating = false;
    // Points at a counter in the fixture, so the number can still be read after the diner and its
    // map are gone.
    int* calls = nullptr;
};

// The app comes first because the initialisers of the asset pointers below use it.
struct WorldTriggerTest : ::testing::Test {
    Application app;
    frame::ScriptableWorldDataList* list =
        &app.assets().Create<frame::ScriptableWorldDataList>("L");
    WorldData* diner = &app.assets().Create<WorldData>("Diner");
    WorldData* pizzeria = &app.assets().Create<WorldData>("Pizzeria");
    worlds::ScriptableWorldMapScreen* mapSlot =
        &app.assets().Create<worlds::ScriptableWorldMapScreen>("Map");
    // What the diner's scene is built with.
    WorldData* target = nullptr;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool withMap = false;
    int mapCalls = 0;

    void SetUp() override {
        diner->scene = "Diner";
        pizzeria->scene = "Pizzeria";
        pizzeria->index = 1;
        // The two worlds name each other, so the diner has a destination even when the travel
        // point is given no target.
        diner->nextWorld = pizzeria;
        pizzeria->nextWorld = diner;
        list->value = {diner, pizzeria};
        // The builders run when their scene is loaded, not here, so they see the fields as the
        // test has left them by then.
        app.RegisterScene("Boot", [this](Scene& s) {
            s.CreateObject("worlds")->AddComponent<WorldIndexManager>()->worldDataList = list;
            return Status::Ok();
        });
        app.RegisterScene("Diner", [this](Scene& s) { return BuildDiner(s); });
        // This scene has a cook but no travel point, so Point() finds nothing once the pizzeria is
        // active and VanX() must not be called there.
        app.RegisterScene("Pizzeria", [](Scene& s) {
            s.CreateObject("Cook")->AddComponent<characters::Humanoid_Player>();
            return Status::Ok();
        });
    }

    Status BuildDiner(Scene& s) {
        SceneObject* from = s.CreateObject("From");
        SceneObject* to = s.CreateObject("To");
        // The route runs along x from 0 to 10, so the van's x is ten times the curve's value: 0.5
        // gives 5 and 1.3 gives 13.
        to->transform().SetPosition({10, 0, 0});
        SceneObject* van = s.CreateObject("Van");
        // Starts away from the route, so a van found at x 0 after Boot must have been moved there
        // by the travel point.
        van->transform().SetPosition({-3, 0, 7});
        Image* fill = s.CreateObject("Fill")->AddComponent<Image>();
        s.CreateObject("Cook")->AddComponent<characters::Humanoid_Player>();
        if (withMap) {
            auto* map = s.CreateObject("MapScreen")->AddComponent<FakeMap>();
            // The counter is connected before the map goes into the slot, since showing the map
            // writes through this pointer.
            map->calls = &mapCalls;
            mapSlot->Set(map);
        }
        s.CreateObject("TravelPoint")->AddComponentWith<WorldTrigger>([&](WorldTrigger& w) {
            // When this is null the diner's nextWorld decides where the trip goes.
            w.targetWorld = target;
            w.fillImage = Ref<Image>(fill);
            w.fillDuration = 1.0f;
            w.vehicle = Ref<SceneObject>(van);
            w.vehicleFrom = Ref<SceneObject>(from);
            w.vehicleTo = Ref<SceneObject>(to);
            w.moveCurve = curve;
            w.moveDuration = 2.0f;
            w.scriptableWorldMapScreen = mapSlot;
        });
        return Status::Ok();
    }

    // A failed assertion in here ends only this helper, and the test that called it carries on.
    void Boot() {
        ASSERT_TRUE(app.LoadScene("Boot"));
        app.Frame(kStep);  // the world index loads the diner at the end of the frame
        ASSERT_EQ(app.activeScene()->name(), "Diner");
        app.Frame(kStep);
    }

    WorldTrigger* Point() const { return app.FindObjectOfType<WorldTrigger>(); }
    characters::Humanoid_Player* Cook() const {
        // The search takes in inactive objects because boarding switches the cook off, and the
        // tests still ask for it afterwards.
        return app.FindObjectOfType<characters::Humanoid_Player>(true);
    }
    float VanX() const {
        return app.FindObjectOfType<WorldTrigger>()->vehicle->transform().position().x;
    }
    // The cook on the point for `seconds`, one stay per physics step.
    void Stand(float seconds) {
        // Rounding keeps the step count whole when the division is slightly off: 0.5 s gives 25
        // stays and 0.9 s gives 45.
        for (long i = 0; i < std::lround(seconds / kStep); ++i) Point()->OnPlayerStay(Cook());
    }
    // Long enough to fill: one step more, since fifty steps of 0.02f fall short of 1.
    void Board() { Stand(1.0f + kStep); }
    void Frames(float seconds) {
        for (long i = 0; i < std::lround(seconds / kStep); ++i) app.Frame(kStep);
    }
    std::string Active() const { return app.activeScene()->name(); }
};

TEST_F(WorldTriggerTest, AFullFillBoardsTheCookAndTheVanDrivesOffBeforeTheNextWorldLoads) {
    Boot();
    EXPECT_FLOAT_EQ(VanX(), 0.0f) << "parked at its start point from the first activation";
    std::vector<WorldData*> boarded;
    const EventConnection c =
        WorldTrigger::Boarded().Connect([&](WorldData* w) { boarded.push_back(w); });
    Stand(0.5f);
    // 25 stays of 0.02 s are half of the 1 s fill; the tolerance covers the rounding of the added
    // steps.
    EXPECT_NEAR(Point()->fillImage->fillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(Point()->IsTravelling());
    // 26 more stays bring the total to 51, one past the fifty that fall just short.
    Stand(0.5f + kStep);
    ASSERT_TRUE(Point()->IsTravelling());
    EXPECT_FALSE(Cook()->sceneObject().activeSelf()) << "the cook is on board";
    EXPECT_EQ(boarded, std::vector<WorldData*>{pizzeria}) << "the diner's nextWorld";
    Frames(1.0f);
    // The van covers 10 units in 2 s, or 0.1 a frame, so the tolerance allows for about two frames
    // either way.
    EXPECT_NEAR(VanX(), 5.0f, 0.25f) << "half way after half the drive";
    EXPECT_EQ(Active(), "Diner");
    // Makes 2.2 s in all: the 2 s drive and ten frames more for the load.
    Frames(1.2f);
    EXPECT_EQ(Active(), "Pizzeria");
    // The default of -1 tells a key that was not written from a stored index.
    EXPECT_EQ(app.prefs().GetInt(WorldIndexManager::kCurrentWorldIndexKey, -1), 1);
    EXPECT_EQ(app.prefs().GetInt(WorldIndexManager::kHighestWorldIndexKey, -1), 1);
}

TEST_F(WorldTriggerTest, SteppingOffBeforeTheFillEmptiesItAndNothingHappens) {
    Boot();
    Stand(0.9f);
    Point()->OnPlayerExit(Cook());
    EXPECT_EQ(Point()->Timer(), 0.0f);
    EXPECT_EQ(Point()->fillImage->fillAmount(), 0.0f);
    // Without the reset, the two stays of 0.9 s would add up to 1.8 s and fill the point.
    Stand(0.9f);
    // Longer than the whole drive, so a trip that had started by mistake would have reached the
    // pizzeria by now.
    Frames(3.0f);
    EXPECT_FALSE(Point()->IsTravelling());
    EXPECT_TRUE(Cook()->sceneObject().activeSelf());
    EXPECT_EQ(Active(), "Diner");
}

TEST_F(WorldTriggerTest, TheCurveIsFollowedUnclampedSoTheVanMayOvershoot) {
    // The middle key puts the value at 1.3 half way through, which is x 13 after 1 s of the drive.
    // A clamped value would stop at 10.
    curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 1, 0, 0}});
    Boot();
    Board();
    Frames(1.0f);
    EXPECT_NEAR(VanX(), 13.0f, 0.3f);
}

TEST_F(WorldTriggerTest, ATargetThatCannotLoadIsOneErrorAndTheCookStaysOnFoot) {
    struct Case {
        const char* name;
        // Runs before Boot, because the diner takes its target while it is being built.
        std::function<void()> arrange;
        const char* says;
    };
    // Its scene is a registered one, so the missing entry in the world list is the only thing that
    // can stop this trip.
    WorldData* stranger = &app.assets().Create<WorldData>("Stranger");
    stranger->scene = "Pizzeria";
    const std::vector<Case> cases = {
        {"no target and no nextWorld", [&] { diner->nextWorld = nullptr; }, "has no nextWorld"},
        {"target not in the list", [&] { target = stranger; },
         "'Stranger' is not in the world list"},
        {"scene not in the build", [&] { pizzeria->scene = "Nowhere"; }, "'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Boot();
        // Starts after Boot, so only messages from the stay and the frames that follow are
        // counted.
        ScopedLogCapture log;
        // Three times the fill duration, so an error repeated on later stays or on a second fill
        // would push the count above one.
        Stand(3.0f);
        Frames(3.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.says));
        EXPECT_TRUE(Cook()->sceneObject().activeSelf());
        EXPECT_FALSE(Point()->IsTravelling());
        EXPECT_EQ(Active(), "Diner");
        // The world assets are shared by the cases, so each change is undone before the next case
        // arranges its own.
        diner->nextWorld = pizzeria;
        target = nullptr;
        pizzeria->scene = "Pizzeria";
        // The world index outlives the scene it was made in, and the next Boot creates another, so
        // this one is removed first and a frame is run.
        app.Destroy(&WorldIndexManager::Instance()->sceneObject());
        app.Frame(kStep);
    }
}

TEST_F(WorldTriggerTest, AFirstArrivalWaitsForTheMapsUnlockAnimation) {
    withMap = true;
    Boot();
    Board();
    // Outlasts the 2 s drive, so only the map can still be holding back the load.
    Frames(2.5f);
    auto* map = app.FindObjectOfType<FakeMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->shownFor, pizzeria);
    EXPECT_EQ(Active(), "Diner") << "still animating";
    map->animating = false;
    Frames(0.1f);
    EXPECT_EQ(Active(), "Pizzeria");
}

TEST_F(WorldTriggerTest, AWorldReachedBeforeLoadsWithoutTheMap) {
    withMap = true;
    // Marks the pizzeria, index 1, as already reached. The current index is left alone, so Boot
    // still starts in the diner.
    app.prefs().SetInt(WorldIndexManager::kHighestWorldIndexKey, 1);
    Boot();
    Board();
    Frames(2.5f);
    EXPECT_EQ(mapCalls, 0);
    EXPECT_EQ(Active(), "Pizzeria");
}

TEST_F(WorldTriggerTest, TheButtonsWrapRoundTheListAndNeverLowerTheHighestWorld) {
    Boot();
    auto* next = app.activeScene()->CreateObject("Next");
    Button* nextButton = next->AddComponent<Button>();
    next->AddComponentWith<worlds::NextWorldButton>(
        [&](worlds::NextWorldButton& n) { n.button = Ref<Button>(nextButton); });
    // A button has no fill and no drive, so a single frame after the click is enough for the load.
    nextButton->Click();
    app.Frame(kStep);
    ASSERT_EQ(Active(), "Pizzeria");
    // Made in the newly active scene, since the button from the diner went with its scene.
    auto* back = app.activeScene()->CreateObject("Back");
    Button* backButton = back->AddComponent<Button>();
    back->AddComponentWith<worlds::PreviousWorldButton>(
        [&](worlds::PreviousWorldButton& p) { p.button = Ref<Button>(backButton); });
    backButton->Click();
    app.Frame(kStep);
    EXPECT_EQ(Active(), "Diner");
    // The current world is index 0 again, but the highest stays at the 1 reached earlier.
    EXPECT_EQ(WorldIndexManager::Instance()->HighestWorldIndex(), 1);

    // From the first world back is the last; from the last world on is the first.
    auto* first = app.activeScene()->CreateObject("Back");
    Button* firstButton = first->AddComponent<Button>();
    first->AddComponentWith<worlds::PreviousWorldButton>(
        [&](worlds::PreviousWorldButton& p) { p.button = Ref<Button>(firstButton); });
    // From index 0 one step back would be -1, which wraps to 1, the last of the two worlds.
    firstButton->Click();
    app.Frame(kStep);
    EXPECT_EQ(Active(), "Pizzeria");
    auto* last = app.activeScene()->CreateObject("Next");
    Button* lastButton = last->AddComponent<Button>();
    last->AddComponentWith<worlds::NextWorldButton>(
        [&](worlds::NextWorldButton& n) { n.button = Ref<Button>(lastButton); });
    // From index 1 one step on would be 2, past the end of the list, so it wraps to 0.
    lastButton->Click();
    app.Frame(kStep);
    EXPECT_EQ(Active(), "Diner");
}

}  // namespace

}  // namespace world_trigger_test
