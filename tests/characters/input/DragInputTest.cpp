/*
 * Feeds simulated pointers and keys to the joystick, advances the application frame by frame and
 * checks the drag it reports. A press sets an anchor, later moves give a direction and a ratio
 * measured from it, and events mark the start and the finish; held keys enter the same drag state
 * without a pointer. A reader component samples the joystick during each frame, which shows what a
 * movement component would see at that moment and not just the state after the frame. The last
 * tests cover the provider that finds, creates or copies a joystick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/InputCamerasClasses.h"
#include "characters/input/DragInput.h"
#include "characters/input/DragInputProvider.h"
#include "characters/input/JoystickDisplay.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/ui/PointerOverInterface.h"

namespace drag_input_test {

using namespace bistro;
using namespace bistro::platform;
using characters::DragInput;
using characters::DragInputProvider;

namespace {

constexpr float kDt = 0.02f;
// Far enough from the edges of the 1080 by 1920 screen that the longest drag here, 300 pixels
// upward, ends on it at y 1100.
const glm::vec2 kPress(540, 800);

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// What a movement at the default execution order sees of the joystick in its own Update.
struct Seen {
    bool dragging;
    glm::vec3 direction;
    float ratio;
};
// Appends one sample per frame to a list it does not own. Both pointers are null until the
// fixture's constructor sets them, so no frame may run before that.
class JoystickReader : public Component {
public:
    DragInput* drag = nullptr;
    std::vector<Seen>* seen = nullptr;
    void Update() override {
        seen->push_back({drag->IsDragging(), drag->Direction(), drag->Ratio()});
    }
};

struct DragInputTest : ::testing::Test {
    // The counters and the list are declared before the application, so they are destroyed after
    // it and the reader's pointer to the list stays valid through the teardown.
    int started = 0, dragging = 0, finished = 0;
    std::vector<Seen> seen;
    Application app;
    Scene& scene = app.CreateScene("t");
    Pointer& pointer = Pointer::Of(app);
    Keyboard& keys = Keyboard::Of(app);
    // Made before the joystick, so only the execution order can put the joystick first.
    JoystickReader* reader = scene.CreateObject("movement")->AddComponent<JoystickReader>();
    DragInput* drag = scene.CreateObject("joystick")->AddComponent<DragInput>();
    // Held as members so the connections last for the whole test. Being declared after the
    // application, they are destroyed before it.
    EventConnection onStarted = drag->DragStarted.Connect([this] { ++started; });
    EventConnection onDragging = drag->Dragging.Connect([this] { ++dragging; });
    EventConnection onFinished = drag->DragFinished.Connect([this] { ++finished; });

    DragInputTest() {
        reader->drag = drag;
        reader->seen = &seen;
    }
    void Step() { app.Frame(kDt); }
};

// The same rules through the mouse and through a finger.
struct DragPathTest : DragInputTest, ::testing::WithParamInterface<int> {
    int id = GetParam();
};

TEST_P(DragPathTest, RadiusRatioAndAnchorFollowing) {
    EXPECT_FLOAT_EQ(drag->Radius(), 96.0f) << "0.05 of a 1920-pixel-high screen";
    struct Case {
        float length;
        float ratio;
        float anchorBehind;  // distance from the anchor to the finger afterwards
    };
    // With a radius of 96, a 48-pixel drag gives 48 / 96 = 0.5 and leaves the anchor alone. At 300
    // pixels the ratio stays at 1 and the anchor is pulled 204 pixels up, from y 800 to y 1004, to
    // lie 96 behind the finger.
    for (const Case c : {Case{48, 0.5f, 48}, Case{96, 1.0f, 96}, Case{300, 1.0f, 96}}) {
        SCOPED_TRACE(c.length);
        // Every pass presses at the original point, so an anchor pulled along by an earlier pass
        // must be set anew by the press.
        pointer.PointerDown(id, kPress);
        Step();
        EXPECT_TRUE(drag->IsDragging());
        EXPECT_EQ(drag->InitialMousePos(), kPress);
        // The ratio is exactly 0 after the press alone: a drag has started, but it has no length
        // yet.
        EXPECT_EQ(drag->Ratio(), 0.0f);

        const glm::vec2 finger = kPress + glm::vec2(0, c.length);
        pointer.PointerMove(id, finger);
        Step();
        EXPECT_FLOAT_EQ(drag->Ratio(), c.ratio);
        EXPECT_EQ(drag->MousePos(), finger);
        EXPECT_NEAR(glm::distance(drag->InitialMousePos(), finger), c.anchorBehind, 1e-3f);
        EXPECT_NEAR(drag->InitialMousePos().x, kPress.x, 1e-3f) << "on the drag's line";
        ExpectNear(drag->Direction(), {0, 0, 1});  // screen up is forward

        pointer.PointerUp(id, finger);
        Step();
        EXPECT_FALSE(drag->IsDragging());
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(finished, 3);
}

TEST_P(DragPathTest, AReleaseStopsTheCookInTheFrameItHappens) {
    pointer.PointerDown(id, kPress);
    Step();
    pointer.PointerMove(id, kPress + glm::vec2(-60, 0));
    Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().dragging);
    ExpectNear(seen.back().direction, {-1, 0, 0});
    // 60 pixels of a 96-pixel radius is 0.625.
    EXPECT_FLOAT_EQ(seen.back().ratio, 0.625f);

    pointer.PointerUp(id, kPress + glm::vec2(-60, 0));
    Step();
    // This sample was taken during the release frame by a component created before the joystick.
    // It can show the stop only if the joystick is updated first; otherwise the cook would walk on
    // for one more frame.
    EXPECT_FALSE(seen.back().dragging);
    EXPECT_EQ(seen.back().direction, glm::vec3(0));
    EXPECT_EQ(seen.back().ratio, 0.0f);
    EXPECT_EQ(finished, 1);
}

TEST_P(DragPathTest, APressOnTheInterfaceStartsNoDrag) {
    auto rects = std::make_unique<PointerOverRects>();
    rects->AddRect({0, 0}, {1080, 200});  // a bottom bar of buttons
    // The reference is taken before ownership passes to the application, and serves to read the
    // recorded queries afterwards.
    PointerOverRects& ui = *rects;
    PointerOverInterface::Set(app, std::move(rects));

    // The press at y 100 lies in the bar, which reaches up to 200. Moving on to y 600 leaves the
    // bar, and the refused press must still not turn into a drag.
    pointer.PointerDown(id, {540, 100});
    Step();
    pointer.PointerMove(id, {540, 600});
    Step();
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(started + dragging, 0);
    pointer.PointerUp(id, {540, 600});
    Step();
    ASSERT_EQ(ui.queries().size(), 1u) << "tested once, at the press";
    EXPECT_EQ(ui.queries()[0], glm::vec2(540, 100));

    // A drag that starts off the interface goes on over it.
    pointer.PointerDown(id, {540, 300});
    Step();
    pointer.PointerMove(id, {540, 150});
    Step();
    EXPECT_TRUE(drag->IsDragging());
    ExpectNear(drag->Direction(), {0, 0, -1});
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, DragPathTest, ::testing::Values(Pointer::kMouse, 0),
                         [](const auto& info) {
                             // Gives the two instances readable names in the test output.
                             return info.param == Pointer::kMouse ? "Mouse" : "Finger";
                         });

TEST_F(DragInputTest, DirectionIsTurnedByRelativeTo) {
    SceneObject* frame = scene.CreateObject("cameraYaw");
    // A yaw of 90 degrees turns forward (0, 0, 1) into right (1, 0, 0), so a drag up the screen
    // comes out along x.
    frame->transform().SetEulerAngles({0, 90, 0});
    drag->relativeTo = frame;
    pointer.PointerDown(0, kPress);
    Step();
    pointer.PointerMove(0, kPress + glm::vec2(0, 50));
    Step();
    ExpectNear(drag->Direction(), {1, 0, 0});
}

TEST_F(DragInputTest, APressWhileDraggingReanchorsWithoutANewStart) {
    pointer.PointerDown(0, kPress);
    Step();
    pointer.PointerMove(0, kPress + glm::vec2(40, 0));
    Step();
    // Lifted and pressed again elsewhere within one frame: the same drag, anchored anew.
    pointer.PointerUp(0, kPress + glm::vec2(40, 0));
    // The new press belongs to a different finger, so the drag has to follow finger 1 from here
    // on, as the 10-pixel move down then shows.
    pointer.PointerDown(1, {100, 100});
    Step();
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(drag->InitialMousePos(), glm::vec2(100, 100));
    EXPECT_EQ(drag->Direction(), glm::vec3(0));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    pointer.PointerMove(1, {100, 90});
    Step();
    ExpectNear(drag->Direction(), {0, 0, -1});
}

TEST_F(DragInputTest, OtherFingersDoNotMoveTheJoystick) {
    pointer.PointerDown(0, kPress);
    Step();
    pointer.PointerDown(1, {900, 1500});
    pointer.PointerMove(1, {950, 1500});
    // The tracked finger moves 24 of 96 pixels, a ratio of 0.25. Following finger 1 by mistake
    // would give a full ratio and another position.
    pointer.PointerMove(0, kPress + glm::vec2(0, -24));
    Step();
    EXPECT_EQ(drag->MousePos(), kPress + glm::vec2(0, -24));
    EXPECT_FLOAT_EQ(drag->Ratio(), 0.25f);
    pointer.PointerUp(1, {950, 1500});
    Step();
    EXPECT_TRUE(drag->IsDragging()) << "only the first finger's lift ends the drag";
}

TEST_F(DragInputTest, ForceStopEndsTheDragUntilANewPress) {
    pointer.PointerDown(0, kPress);
    Step();
    pointer.PointerMove(0, kPress + glm::vec2(30, 0));
    Step();
    drag->ForceStopInput();
    // The finish is raised within the call, with no frame in between, and the direction is already
    // zero when it returns.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(drag->Direction(), glm::vec3(0));
    pointer.PointerMove(0, kPress + glm::vec2(60, 0));
    Step();
    EXPECT_FALSE(drag->IsDragging()) << "the finger still held does not drag again";
    drag->ForceStopInput();
    EXPECT_EQ(finished, 1) << "nothing to stop";
    // The lift and the new press both fall before a single Step, so a fresh press is enough to
    // drag again and no idle frame is needed.
    pointer.PointerUp(0, kPress);
    pointer.PointerDown(0, kPress);
    Step();
    EXPECT_TRUE(drag->IsDragging());
}

TEST_F(DragInputTest, SwitchingTheJoystickOffFinishesItsDrag) {
    pointer.PointerDown(0, kPress);
    Step();
    drag->SetEnabled(false);
    // Switching off must finish the drag at once, since a disabled component gets no further
    // update in which to do it.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drag->IsDragging());
}

TEST_F(DragInputTest, HeldKeysSteerAsAFullDrag) {
    keys.PressKey(KeyCode::W);
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(drag->IsDragging());
    ExpectNear(drag->Direction(), {0, 0, 1});
    // Keys have no distance to measure, so any direction that does not cancel out counts as a full
    // drag.
    EXPECT_FLOAT_EQ(drag->Ratio(), 1.0f);

    keys.PressKey(KeyCode::RightArrow);
    Step();
    // Up and right add to (1, 1), which is normalized to about 0.707 on each axis, so that a
    // diagonal is no stronger than a straight direction.
    const float h = std::sqrt(0.5f);
    ExpectNear(drag->Direction(), {h, 0, h});
    EXPECT_FLOAT_EQ(drag->Ratio(), 1.0f);

    keys.PressKey(KeyCode::S);  // up and down cancel: held still, like a finger on the anchor
    Step();
    ExpectNear(drag->Direction(), {1, 0, 0});
    // W, S, A and the right arrow are now all held and cancel completely. Direction and ratio drop
    // to zero, yet the drag goes on because keys are still down.
    keys.PressKey(KeyCode::A);
    Step();
    EXPECT_EQ(drag->Direction(), glm::vec3(0));
    EXPECT_EQ(drag->Ratio(), 0.0f);
    EXPECT_TRUE(drag->IsDragging());

    keys.ReleaseAll();
    Step();
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_FALSE(seen.back().dragging) << "stopped in the frame the keys were released";
    EXPECT_EQ(started, 1);
}

TEST_F(DragInputTest, APointerTakesOverAKeyDragAndItsReleaseFinishesIt) {
    // This key stays down to the end of the test, which is why steering can resume after the
    // pointer has been lifted.
    keys.PressKey(KeyCode::LeftArrow);
    Step();
    pointer.PointerDown(Pointer::kMouse, kPress);
    Step();
    EXPECT_EQ(drag->InitialMousePos(), kPress);
    pointer.PointerMove(Pointer::kMouse, kPress + glm::vec2(0, 48));
    Step();
    EXPECT_EQ(started, 1) << "taken over, not restarted";
    ExpectNear(drag->Direction(), {0, 0, 1});
    EXPECT_FLOAT_EQ(drag->Ratio(), 0.5f);

    pointer.PointerUp(Pointer::kMouse, kPress);
    // The release frame only finishes the pointer's drag. The held key starts a new one in the
    // frame after, so the finish and the next start stay apart.
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drag->IsDragging());
    Step();
    EXPECT_EQ(started, 2) << "the keys still held steer again";
    ExpectNear(drag->Direction(), {-1, 0, 0});
}

TEST_F(DragInputTest, ForceStopHoldsKeysOffUntilReleasedAndSteeringCanBeSwitchedOff) {
    keys.PressKey(KeyCode::D);
    Step();
    drag->ForceStopInput();
    Step();
    // Two frames are run because a single quiet one could be just the usual gap between a finish
    // and a restart by held keys.
    Step();
    EXPECT_FALSE(drag->IsDragging());
    keys.ReleaseKey(KeyCode::D);
    Step();
    keys.PressKey(KeyCode::D);
    Step();
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(started, 2);

    keys.ReleaseAll();
    drag->keyboardSteering = false;
    // This frame lets the joystick see that no key is down, so the W below is a fresh press that
    // would start a drag if steering were on.
    Step();
    keys.PressKey(KeyCode::W);
    Step();
    EXPECT_FALSE(drag->IsDragging());
}

TEST_F(DragInputTest, TheJoystickIsDrawnForPointerDragsOnlyAndNotWhenInputDrawingIsOff) {
    SceneObject* display = scene.CreateObject("display");
    // The component sits on the parent and switches the child, so hiding the picture does not stop
    // the component from updating.
    SceneObject* content = scene.CreateObject("content", &display->transform());
    display->AddComponentWith<characters::JoystickDisplay>(
        [&](characters::JoystickDisplay& d) { d.content = content; });
    keys.PressKey(KeyCode::W);
    Step();
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_FALSE(content->activeSelf()) << "keys steer with no finger to show";
    // The keys are released and the pointer pressed within one frame, so the picture has to follow
    // the change from one kind of input to the other.
    keys.ReleaseAll();
    pointer.PointerDown(Pointer::kMouse, kPress);
    Step();
    pointer.PointerMove(Pointer::kMouse, kPress + glm::vec2(0, 48));
    Step();
    EXPECT_TRUE(content->activeSelf()) << "a pointer drag shows the joystick";
    characters::JoystickDisplay::SetInputDrawn(app, false);
    Step();
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_FALSE(content->activeSelf()) << "pictures of the game leave the joystick out";
}

TEST(DragInputProviderTest, FindsTheScenesJoystickOrMakesOne) {
    characters::RegisterInputCamerasClasses();
    Application app;
    Scene& scene = app.CreateScene("t");
    auto* provider = &app.assets().Create<DragInputProvider>("Joystick");

    DragInput* made = provider->DragInput();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject().name(), "DragInput");
    EXPECT_EQ(provider->DragInput(), made) << "cached";
    // The cached joystick is now gone, so the next call must notice that and look in the scene
    // again instead of returning the old pointer.
    app.Destroy(&made->sceneObject());

    DragInput* existing = scene.CreateObject("ours")->AddComponent<DragInput>();
    EXPECT_EQ(provider->DragInput(), existing);
    app.Destroy(&existing->sceneObject());

    SceneObject* t = scene.CreateObject("template");
    // The template itself is inactive, while the copy handed out must be active and enabled.
    t->SetActive(false);
    // A joystick with its default fields has a radius of 0.05 of the screen height, so finding 0.1
    // on the copy shows that the template's fields were carried over.
    t->AddComponent<DragInput>()->radiusMultiplier = 0.1f;
    provider->dragInputTemplate = t->GetComponent<DragInput>();
    DragInput* copy = provider->DragInput();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, t->GetComponent<DragInput>());
    EXPECT_TRUE(copy->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(copy->radiusMultiplier, 0.1f);
}

TEST(DragInputProviderTest, GivesNothingOutsideARunningApplication) {
    // A precondition: an application still alive from elsewhere would be the current one, and the
    // first expectation would no longer test what it says.
    ASSERT_FALSE(Application::HasCurrent());
    DragInputProvider provider;
    EXPECT_EQ(provider.DragInput(), nullptr);
    Application app;  // running, but without a scene to put one in
    EXPECT_EQ(provider.DragInput(), nullptr);
}

}  // namespace

}  // namespace drag_input_test
