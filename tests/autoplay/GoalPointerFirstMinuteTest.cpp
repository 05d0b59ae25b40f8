// A new player's first minute of world 1, from a fresh save, with nothing but a finger on
// the screen: the player taps to start, then walks wherever the goal pointer points and
// stands still on arrival. At every frame there is a goal, either on screen (projected with
// the game's camera) or pointed at by the arrow on the screen's edge, and the minute ends
// with customers served. Ten minutes of the autoplayer's play never leave a player without a
// goal for long. The pointer also stands aside for a tutorial and for its setting.
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/AutoPlayer.h"
#include "autoplay/GoalPointer.h"
#include "autoplay/Steering.h"
#include "autoplay/chores/Chore.h"
#include "characters/cameras/CameraFollow.h"
#include "characters/player/Humanoid_Player.h"
#include "customers/Humanoid_Customer.h"
#include "platform/core/Application.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/visual/Camera.h"
#include "progression/Unlockable.h"
#include "support/World1Boot.h"
#include "tutorial/TutorialFlag.h"

namespace goal_pointer_first_minute_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Whether the arrow on the edge points at the goal: the goal's screen point lies ahead of
// the arrow, within 25 degrees of where its tip points.
bool PointsAt(const autoplay::GoalPointer& pointer, glm::vec3 screenGoal) {
    glm::vec2 to = glm::vec2(screenGoal) - pointer.ScreenPosition();
    if (screenGoal.z <= 0.0f) to = -to;
    if (glm::length(to) < 1.0f) return true;
    return glm::dot(glm::normalize(to), pointer.Direction()) > std::cos(glm::radians(25.0f));
}

struct GoalPointerFirstMinute : ::testing::Test {
    int served = 0;
    EventConnection servedConnection;
    Application app{bistro::test::ShippedDataConfig()};

    GoalPointerFirstMinute() {
        servedConnection = customers::Humanoid_Customer::CheckedOut().Connect(
            [this](customers::Humanoid_Customer*) { ++served; });
    }
    ~GoalPointerFirstMinute() override { servedConnection.Reset(); }

    autoplay::GoalPointer* Pointer() { return app.FindObjectOfType<autoplay::GoalPointer>(); }
};

TEST_F(GoalPointerFirstMinute, EveryFrameTheGoalIsOnScreenOrPointedAtAndCustomersAreServed) {
    ASSERT_TRUE(bistro::test::BootWorld1(app, kDt));
    // Tap to start, in the middle of the screen.
    const glm::vec2 middle = Screen::Of(app).size() * 0.5f;
    platform::Pointer::Of(app).PointerDown(0, middle);
    app.Frame(kDt);
    platform::Pointer::Of(app).PointerUp(0, middle);
    app.Frame(kDt);
    autoplay::GoalPointer* pointer = Pointer();
    ASSERT_NE(pointer, nullptr) << "the game-play interface holds the goal pointer";

    // A pad that becomes available still gets its camera visit, beside the arrow.
    auto* follow = app.FindObjectOfType<characters::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    int padVisits = 0;
    EventConnection visits = follow->TargetChanged.Connect([&] {
        const Transform* t = follow->Target();
        padVisits += t && t->sceneObject().GetComponent<progression::Unlockable>() != nullptr;
    });

    autoplay::Steering finger(app);
    int onScreen = 0, pointedAt = 0;
    const int frames = static_cast<int>(60.0f / kDt);
    for (int i = 0; i < frames; ++i) {
        app.Frame(kDt);
        pointer = Pointer();
        ASSERT_NE(pointer, nullptr);
        auto* cook = app.FindObjectOfType<characters::Humanoid_Player>();
        ASSERT_NE(cook, nullptr);
        const autoplay::Chore* step = pointer->Finder()->Current();
        const std::optional<glm::vec3> goal = pointer->GoalPoint();
        ASSERT_TRUE(goal.has_value()) << "frame " << i << ": no goal at all";
        // The player walks to what the pointer shows, and stands still there.
        if (!step || cook->ChefMode()) {
            finger.ClearTarget();
        } else {
            finger.SetTarget(step->spot.point, 0.15f);
            if (finger.Arrived()) finger.ClearTarget();
        }
        finger.Update(*cook);
        const Camera* camera = Camera::main(app);
        ASSERT_NE(camera, nullptr);
        const glm::vec3 s = camera->WorldToScreenPoint(*goal);
        if (s.z > 0.0f && pointer->InPlay(glm::vec2(s))) {
            ++onScreen;
            continue;
        }
        const char* what = step ? step->Name() : "station";
        ASSERT_TRUE(pointer->Showing() && pointer->AtEdge())
            << "frame " << i << ": the goal " << what << " is off screen, no arrow";
        ASSERT_TRUE(PointsAt(*pointer, s))
            << "frame " << i << ": the arrow at " << pointer->ScreenPosition().x << ","
            << pointer->ScreenPosition().y << " does not point at " << s.x << "," << s.y;
        ++pointedAt;
    }
    EXPECT_GT(onScreen, 0);
    EXPECT_GT(padVisits, 0) << "the camera visits the pad the first unlock opened";
    EXPECT_GT(served, 0) << "following the arrow serves customers within the first minute ("
                         << onScreen << " frames on screen, " << pointedAt << " pointed at)";
}

// Ten minutes of the autoplayer playing, pads bought and new stations opened on the way: the
// arrow never leaves a player without a goal for longer than a second, wherever the loop is.
TEST_F(GoalPointerFirstMinute, TenMinutesOfPlayNeverLeaveASecondWithoutAGoal) {
    ASSERT_TRUE(bistro::test::BootWorld1(app, kDt));
    autoplay::AutoPlayer::Install(app);
    const int frames = static_cast<int>(600.0f / kDt);
    int gapStart = -1, longestGap = 0, longestAt = 0;
    for (int i = 0; i < frames; ++i) {
        app.Frame(kDt);
        const autoplay::GoalPointer* pointer = Pointer();
        const bool goal = pointer && pointer->GoalPoint() && pointer->Showing();
        if (!goal && gapStart < 0) gapStart = i;
        if (goal || i + 1 == frames) {
            if (gapStart >= 0 && i - gapStart > longestGap) {
                longestGap = i - gapStart;
                longestAt = gapStart;
            }
            gapStart = -1;
        }
    }
    EXPECT_LE(static_cast<float>(longestGap) * kDt, 1.0f)
        << longestGap << " frames without a goal from " << static_cast<float>(longestAt) * kDt
        << " s";
    EXPECT_GT(served, 20) << "the autoplayer kept the restaurant going";
}

TEST_F(GoalPointerFirstMinute, HidesWhileATutorialRunsAndWhenSwitchedOff) {
    ASSERT_TRUE(bistro::test::BootWorld1(app, kDt));
    platform::Pointer::Of(app).PointerDown(0, Screen::Of(app).size() * 0.5f);
    app.Frame(kDt);
    platform::Pointer::Of(app).PointerUp(0, Screen::Of(app).size() * 0.5f);
    for (int i = 0; i < 60; ++i) app.Frame(kDt);
    ASSERT_NE(Pointer(), nullptr);
    ASSERT_TRUE(Pointer()->Showing()) << "a fresh game has a first step to show";

    tutorial::SetTutorialRunning(app, true);
    app.Frame(kDt);
    EXPECT_FALSE(Pointer()->Showing());
    tutorial::SetTutorialRunning(app, false);
    app.Frame(kDt);
    EXPECT_TRUE(Pointer()->Showing());

    autoplay::GoalPointer::SetEnabled(app, false);
    app.Frame(kDt);
    EXPECT_FALSE(Pointer()->Showing());
    EXPECT_EQ(app.prefs().GetInt(autoplay::GoalPointer::kEnabledKey, 1), 0) << "stored";
    autoplay::GoalPointer::SetEnabled(app, true);
    app.Frame(kDt);
    EXPECT_TRUE(Pointer()->Showing());
}

}  // namespace

}  // namespace goal_pointer_first_minute_test
