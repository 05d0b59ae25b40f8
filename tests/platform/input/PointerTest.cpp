/*
 * Checks how queued pointer events turn into mouse and touch state. PointerDown, PointerMove and
 * PointerUp only queue; the next Frame applies them and sets flags and phases that last for that
 * frame. One pointer at a time, the mouse or a finger, also drives the mouse button and position,
 * while every finger that is down is listed as a touch. A separate test covers the size limits of
 * Screen.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"

namespace pointer_test {

using namespace bistro::platform;

namespace {

constexpr float kDt = 0.02f;

TEST(PointerTest, QueuedEventsApplyAtTheNextFrameAndFlagsLastOneFrame) {
    Application app;
    Pointer& p = Pointer::Of(app);
    p.PointerDown(Pointer::kMouse, {10, 20});
    EXPECT_FALSE(p.GetMouseButtonDown()) << "a queued press is not seen before the frame";
    EXPECT_EQ(p.queuedCount(), 1u);

    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonDown());
    EXPECT_TRUE(p.GetMouseButton());
    EXPECT_EQ(p.mousePosition(), glm::vec2(10, 20));
    EXPECT_EQ(p.touchCount(), 0) << "the mouse is not a touch";

    p.PointerMove(Pointer::kMouse, {30, 40});
    app.Frame(kDt);
    EXPECT_FALSE(p.GetMouseButtonDown());
    EXPECT_TRUE(p.GetMouseButton());
    EXPECT_EQ(p.mousePosition(), glm::vec2(30, 40));

    p.PointerUp(Pointer::kMouse, {35, 45});
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonUp());
    EXPECT_FALSE(p.GetMouseButton());
    EXPECT_EQ(p.mousePosition(), glm::vec2(35, 45));
    app.Frame(kDt);
    EXPECT_FALSE(p.GetMouseButtonUp());

    // The cursor moves without the button; a release without a press does nothing.
    p.PointerMove(Pointer::kMouse, {1, 2});
    p.PointerUp(Pointer::kMouse, {9, 9});
    app.Frame(kDt);
    // The stray release is dropped together with its position, so (9, 9) never becomes the mouse
    // position.
    EXPECT_EQ(p.mousePosition(), glm::vec2(1, 2));
    EXPECT_FALSE(p.GetMouseButtonUp());
}

TEST(PointerTest, APressAndReleaseWithinOneFrameReadAsBoth) {
    Application app;
    Pointer& p = Pointer::Of(app);
    // Finger 3 is the first one down, so it drives the mouse button as well as its own touch.
    p.PointerDown(3, {5, 5});
    p.PointerUp(3, {6, 5});
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonDown());
    EXPECT_TRUE(p.GetMouseButtonUp());
    EXPECT_FALSE(p.GetMouseButton());
    ASSERT_EQ(p.touchCount(), 1);
    // With both events in one frame the later phase wins: the touch reads Ended and Began is never
    // seen, though the button reports both.
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Ended);
    app.Frame(kDt);
    EXPECT_EQ(p.touchCount(), 0);
}

TEST(PointerTest, TouchesCarryPhasesAndDeltasFrameByFrame) {
    Application app;
    Pointer& p = Pointer::Of(app);
    p.PointerDown(0, {100, 100});
    p.PointerMove(0, {110, 100});  // the same frame: still Began
    app.Frame(kDt);
    ASSERT_EQ(p.touchCount(), 1);
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Began);

    p.PointerMove(0, {120, 105});
    p.PointerMove(0, {125, 110});
    p.PointerDown(1, {500, 500});
    app.Frame(kDt);
    ASSERT_EQ(p.touchCount(), 2);
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from where the last frame left the finger, (110, 100), and not from the press at
    // (100, 100): (10, 5) plus (5, 5) gives (15, 10).
    EXPECT_EQ(p.GetTouch(0).deltaPosition, glm::vec2(15, 10)) << "summed over the frame";
    EXPECT_EQ(p.GetTouch(1).fingerId, 1);
    EXPECT_EQ(p.GetTouch(1).phase, TouchPhase::Began);

    p.PointerMove(7, {0, 0});  // a finger that is not down
    app.Frame(kDt);
    // Finger 0 had no event this frame, so its phase and delta are reset and not carried over.
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(p.GetTouch(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(p.touchCount(), 2);

    p.PointerUp(0, {125, 110});
    app.Frame(kDt);
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Ended);
    app.Frame(kDt);
    ASSERT_EQ(p.touchCount(), 1);
    // An ended touch stays listed for one frame and then drops out, which moves finger 1 from
    // index 1 to index 0. A finger has to be followed by its fingerId, not by its index.
    EXPECT_EQ(p.GetTouch(0).fingerId, 1);
}

TEST(PointerTest, ThePrimaryPointerStaysWithTheFingerThatTookIt) {
    Application app;
    Pointer& p = Pointer::Of(app);
    p.PointerDown(4, {100, 100});
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonDown());

    p.PointerDown(5, {800, 800});  // a second finger is only a touch
    p.PointerMove(5, {810, 800});
    p.PointerMove(4, {150, 100});
    app.Frame(kDt);
    EXPECT_FALSE(p.GetMouseButtonDown());
    EXPECT_EQ(p.mousePosition(), glm::vec2(150, 100));

    p.PointerUp(4, {160, 100});  // the owner lifts: released, the other does not take over
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonUp());
    EXPECT_FALSE(p.GetMouseButton());
    p.PointerMove(5, {900, 900});
    app.Frame(kDt);
    EXPECT_FALSE(p.GetMouseButton());
    // The position stays where the owner lifted; moves of finger 5 do not change it, because that
    // finger never owned the pointer.
    EXPECT_EQ(p.mousePosition(), glm::vec2(160, 100));

    // Finger 5 is still down, yet the pointer goes to finger 6: only a new press can claim it.
    p.PointerDown(6, {300, 300});  // the next finger down takes the free pointer
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonDown());
    EXPECT_EQ(p.mousePosition(), glm::vec2(300, 300));
}

TEST(PointerTest, CancelAllReleasesThePointerAndCancelsFingers) {
    Application app;
    Pointer& p = Pointer::Of(app);
    p.PointerDown(0, {10, 10});
    p.PointerDown(1, {20, 20});
    app.Frame(kDt);
    p.CancelAll();
    // The cancellation is read after this frame, in which the fingers are still listed as
    // Canceled; the frame after that removes them.
    app.Frame(kDt);
    EXPECT_TRUE(p.GetMouseButtonUp());
    EXPECT_FALSE(p.GetMouseButton());
    ASSERT_EQ(p.touchCount(), 2);
    EXPECT_EQ(p.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(p.GetTouch(1).phase, TouchPhase::Canceled);
    app.Frame(kDt);
    EXPECT_EQ(p.touchCount(), 0);
}

TEST(ScreenTest, DefaultsToAPortraitPhoneAndRefusesEmptySizes) {
    Application app;
    Screen& s = Screen::Of(app);
    EXPECT_EQ(s.width(), 1080);
    EXPECT_EQ(s.height(), 1920);
    EXPECT_EQ(s.smallerSide(), 1080.0f);
    s.SetSize(1920, 1080);
    // The size is now landscape, so 1080 is the height: the smaller of the two sides is taken, not
    // the width.
    EXPECT_EQ(s.smallerSide(), 1080.0f);
    ScopedLogCapture capture;
    // One side of 0 is enough to refuse the whole call, so the width stays at 1920 and a single
    // warning is logged.
    s.SetSize(0, 500);
    EXPECT_EQ(s.width(), 1920);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
}

}  // namespace

}  // namespace pointer_test
