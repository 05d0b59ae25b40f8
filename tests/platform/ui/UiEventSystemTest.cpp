/*
 * Drives the pointer through the interface and checks which element is hit, which events its
 * handlers hear, and whether the joystick behind it reacts. Raycast finds the topmost target, and
 * HandlerObject walks from there to the object that gets the events. Presses and moves are only
 * recorded when they are made; running a frame delivers them, so the tests look at the results
 * after a frame. A press that lands on the interface must not also start a drag in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/input/DragInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerOverInterface.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiTestScene.h"

namespace ui_event_system_test {

using namespace bistro::platform;
using bistro::characters::DragInput;

namespace {

// Lets the pointer through the left half of its element.
class LeftHoleFilter : public Component, public RaycastFilter {
public:
    // A screen x coordinate: points left of it fall through the element, points on it are still
    // hits.
    float splitX = 0.0f;
    bool IsRaycastLocationValid(glm::vec2 p) const override { return p.x >= splitX; }
};

// Records the pointer events its object receives.
class EventLog : public Component, public PointerHandler {
public:
    // Not owned: the vector must outlive the component, and it must be set before the first event
    // because the handlers do not check it.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back("click"); }
    void OnPointerEnter(const PointerEventData&) override { log->push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { log->push_back("exit"); }
    void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(const PointerEventData&) override { log->push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
};

struct UiEventSystemTest : bistro::test::UiTestScene {
    // Taken from the base fixture's application, which is constructed before this member.
    UiEventSystem& events = UiEventSystem::Of(app);
};

TEST_F(UiEventSystemTest, TheTopmostTargetIsHitAndGroupsOrFiltersLetThePointerThrough) {
    Image* back = ImageRect("back", nullptr, {0, 0}, {500, 500});
    Image* front = ImageRect("front", nullptr, {100, 100}, {200, 200});
    // Drawn after its parent but before the parent's later sibling.
    Image* child = ImageRect("child", &back->sceneObject(), {400, 400}, {50, 50});
    // A second canvas sorted above the first, although created later.
    SceneObject* overlayRoot = scene.CreateObject("overlay");
    overlayRoot->AddComponentWith<Canvas>([](Canvas& c) { c.sortingOrder = 5; });
    SceneObject* overlay = scene.CreateObject("popup", &overlayRoot->transform());
    overlay->AddComponentWith<RectTransform>([](RectTransform& r) {
        // With anchors and pivot at zero the position is the bottom-left corner, so the popup
        // covers 250 to 350 on both axes.
        r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
        r.anchoredPosition = {250, 250};
        r.sizeDelta = {100, 100};
    });
    overlay->AddComponent<Image>();
    // Still below the overlay's 5, so the popup wins where both canvases have an element.
    canvas->sortingOrder = 1;

    struct Case {
        glm::vec2 point;
        SceneObject* hit;
    };
    // Asks for the hit object at each point; nullptr stands for a point where the interface lets
    // the pointer through.
    const auto check = [&](const char* what, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SceneObject* got = events.Raycast(c.point);
            EXPECT_EQ(got, c.hit) << what << " at " << c.point.x << "," << c.point.y << ": got "
                                  << (got ? got->name() : "nothing");
        }
    };
    // The point (260, 260) lies in the back, the front and the popup at once, and the canvas order
    // decides. At (410, 410) the child wins over its parent, since it is drawn later.
    check("stacked", {{{50, 50}, &back->sceneObject()},
                      {{150, 150}, &front->sceneObject()},
                      {{410, 410}, &child->sceneObject()},
                      {{260, 260}, overlay},
                      {{700, 700}, nullptr}});

    // Opens the popup, the front image, the left strip of the back and the child, each in a
    // different way. The points that hit them before must now reach the back image, or nothing at
    // x 20, left of the split.
    overlay->AddComponentWith<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
    front->raycastTarget = false;
    back->sceneObject().AddComponentWith<LeftHoleFilter>(
        [](LeftHoleFilter& f) { f.splitX = 40.0f; });
    child->sceneObject().SetActive(false);
    check("let through", {{{260, 260}, &back->sceneObject()},
                          {{150, 150}, &back->sceneObject()},
                          {{20, 50}, nullptr},
                          {{410, 410}, &back->sceneObject()}});

    // A group that blocks nothing stops its whole branch, but a label is not a target by default.
    back->sceneObject().AddComponentWith<CanvasGroup>(
        [](CanvasGroup& g) { g.blocksRaycasts = false; });
    // Placed outside the back image, so that only the label itself can answer at its point.
    Text* label = Rect("label", nullptr, {600, 600}, {100, 50})->AddComponent<Text>();
    check("blocked branch", {{{150, 150}, nullptr}, {{610, 610}, nullptr}});
    label->raycastTarget = true;
    check("label", {{{610, 610}, &label->sceneObject()}});
    // The joystick asks the same question.
    EXPECT_TRUE(PointerOverInterface::Of(app).IsOverInterface({610, 610}));
    EXPECT_FALSE(PointerOverInterface::Of(app).IsOverInterface({150, 150}));
}

// The members are initialised in the order they are declared: the drag input must come before the
// connection made from it, and the image before the button added to its object.
struct ButtonAndJoystick : UiEventSystemTest {
    int clicks = 0, dragsStarted = 0;
    DragInput* drag = scene.CreateObject("joystick")->AddComponent<DragInput>();
    EventConnection onStarted = drag->DragStarted.Connect([this] { ++dragsStarted; });
    Image* buttonImage = ImageRect("button", nullptr, {400, 100}, {280, 120});
    Button* button = buttonImage->sceneObject().AddComponent<Button>();
    // The label over the button's image must not steal its clicks.
    Text* label =
        Rect("label", &buttonImage->sceneObject(), {0, 0}, {280, 120})->AddComponent<Text>();

    ButtonAndJoystick() {
        button->onClick.AddListener([this] { ++clicks; });
        // Runs one frame before the test sends input, so the objects have been through an update
        // by then.
        app.Frame(0.02f);
    }
};

TEST_F(ButtonAndJoystick, ATapOnTheButtonClicksItAndDoesNotSteerTheCook) {
    // The middle of the button, which covers x 400 to 680 and y 100 to 220.
    Tap({540, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragsStarted, 0);
    EXPECT_FALSE(drag->IsDragging());

    // Down and up in the same frame still click once.
    pointer.PointerDown(Pointer::kMouse, {420, 110});
    // Recorded before the frame runs, so the system sees the press and the release together and
    // must not drop either.
    pointer.PointerUp(Pointer::kMouse, {420, 110});
    app.Frame(0.02f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dragsStarted, 0);

    // A finger works the same way.
    pointer.PointerDown(3, {600, 200});
    app.Frame(0.02f);
    // The same pointer id as in the press; that is how the two are matched.
    pointer.PointerUp(3, {600, 200});
    app.Frame(0.02f);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(dragsStarted, 0);
}

TEST_F(ButtonAndJoystick, OffTheButtonThePressSteersAndSlidingOffCancelsTheClick) {
    // Pressed on the button, released off it: no click, and no drag either.
    pointer.PointerDown(Pointer::kMouse, {540, 160});
    app.Frame(0.02f);
    // At y 900 the pointer is far above the button's top edge of 220. The press began on the
    // interface, so it stays lost to the joystick even out here.
    pointer.PointerMove(Pointer::kMouse, {540, 900});
    app.Frame(0.02f);
    pointer.PointerUp(Pointer::kMouse, {540, 900});
    app.Frame(0.02f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragsStarted, 0);

    // Pressed over the world: the joystick starts, the button does nothing.
    pointer.PointerDown(Pointer::kMouse, {540, 900});
    app.Frame(0.02f);
    // The press alone starts the drag, with no movement needed.
    EXPECT_EQ(dragsStarted, 1);
    EXPECT_TRUE(drag->IsDragging());
    // Ends on the button, but the press did not begin there, so no click may follow.
    pointer.PointerMove(Pointer::kMouse, {540, 160});
    pointer.PointerUp(Pointer::kMouse, {540, 160});
    app.Frame(0.02f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonAndJoystick, ANonInteractableGroupKeepsTheButtonFromClickingButStillShieldsTheWorld) {
    // Only clicking is turned off. The image still counts as a target, so the tap stops there and
    // does not reach the joystick.
    buttonImage->sceneObject().AddComponentWith<CanvasGroup>(
        [](CanvasGroup& g) { g.interactable = false; });
    Tap({540, 160});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragsStarted, 0);
    // A click from code obeys the group too, not just one from the pointer.
    button->Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventSystemTest, HandlersGetEnterDownDragUpClickAndExitInOrder) {
    std::vector<std::string> log;
    SceneObject* area = scene.CreateObject("area", &canvas->sceneObject().transform());
    // The log must outlive the area's component, so it is a local declared before it. The area has
    // no image and cannot be hit itself.
    area->AddComponentWith<EventLog>([&](EventLog& l) { l.log = &log; });
    // The hit element is a child; events go to its nearest parent with handlers.
    ImageRect("face", area, {0, 0}, {300, 300});
    // Checked first, since without this mapping from the face to the area no event would reach the
    // log.
    ASSERT_EQ(UiEventSystem::HandlerObject(events.Raycast({10, 10})), area);

    pointer.PointerDown(Pointer::kMouse, {10, 10});
    app.Frame(0.02f);
    // A move of 5 pixels adds nothing to the log.
    pointer.PointerMove(Pointer::kMouse, {15, 10});  // under the drag threshold
    app.Frame(0.02f);
    // Now 50 pixels from the press, which is past the threshold: the drag begins and its first
    // move is reported in the same frame.
    pointer.PointerMove(Pointer::kMouse, {60, 10});
    app.Frame(0.02f);
    // The pointer jumps from 60 to 80 and is released at once. It is still over the same element,
    // so the click comes even though there was a drag.
    pointer.PointerUp(Pointer::kMouse, {80, 10});
    app.Frame(0.02f);
    // Outside the 300 x 300 face, with no button held, so only the exit follows.
    pointer.PointerMove(Pointer::kMouse, {900, 1500});
    app.Frame(0.02f);
    // The release frame's move drags once more before the release.
    const std::vector<std::string> expected = {"enter", "down", "begin", "drag", "drag",
                                               "up",    "end",  "click", "exit"};
    EXPECT_EQ(log, expected);
}

}  // namespace

}  // namespace ui_event_system_test
