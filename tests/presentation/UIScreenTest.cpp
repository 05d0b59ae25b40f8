/*
 * Opens and closes a UIScreen by direct calls and through event assets while counting its show and
 * hide callbacks. Without an animator, Hide closes the screen at once. With one, Hide only sets a
 * trigger, and the screen stays shown until OnHidden is called.
 */
#include <gtest/gtest.h>

#include "frame/events/GameStartEvent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "presentation/UIScreen.h"

namespace u_i_screen_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

struct UIScreenTest : ::testing::Test {
    // Declared ahead of the application so that they outlive the screen, whose listeners increment
    // them.
    int shown = 0, hidden = 0;
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* content = scene.CreateObject("content");

    UIScreen* MakeScreen(Animator* animator = nullptr, frame::GameEvent* showEvent = nullptr,
                         frame::GameEvent* hideEvent = nullptr) {
        // Hidden before the screen exists, so that the first Show is a real change from closed to
        // open.
        content->SetActive(false);
        auto* s = scene.CreateObject("screen")->AddComponentWith<UIScreen>([&](UIScreen& x) {
            x.content = Ref<SceneObject>(content);
            x.animator = Ref<Animator>(animator);
            x.showEvent = showEvent;
            x.hideEvent = hideEvent;
        });
        s->onShow.AddListener([this] { ++shown; });
        s->onHide.AddListener([this] { ++hidden; });
        return s;
    }
};

TEST_F(UIScreenTest, WithoutAnAnimatorHidingClosesAtOnce) {
    UIScreen* s = MakeScreen();
    s->Show();
    EXPECT_TRUE(s->IsShown());
    EXPECT_EQ(shown, 1);
    s->Hide();
    EXPECT_FALSE(s->IsShown());
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIScreenTest, WithAnAnimatorTheScreenStaysUntilItsCloseAnimationCallsOnHidden) {
    Animator* animator = scene.CreateObject("anim")->AddComponent<Animator>();
    // No animation is set up on this animator, so OnHidden is called by nobody but the test
    // itself.
    UIScreen* s = MakeScreen(animator);
    s->Show();
    s->Hide();
    EXPECT_TRUE(animator->IsTriggerSet("Hide"));
    EXPECT_TRUE(s->IsShown());
    EXPECT_EQ(hidden, 0);
    s->OnHidden();  // the animation's end
    EXPECT_FALSE(s->IsShown());
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIScreenTest, SceneEventsOpenAndCloseItUntilItIsDestroyed) {
    // Both assets have the same event type, so the screen must tell them apart by asset. One raise
    // of each gives exactly one show and one hide.
    auto& open = app.assets().Create<frame::GameStartEvent>("Open");
    auto& close = app.assets().Create<frame::GameStartEvent>("Close");
    UIScreen* s = MakeScreen(nullptr, &open, &close);
    open.Raise();
    EXPECT_TRUE(s->IsShown());
    close.Raise();
    EXPECT_FALSE(s->IsShown());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);

    // The event assets belong to the application and outlive the screen; a listener left behind
    // would call into a destroyed object.
    app.Destroy(&s->sceneObject());
    EXPECT_FALSE(open.hasListener());
    EXPECT_FALSE(close.hasListener());
}

}  // namespace

}  // namespace u_i_screen_test
