// The cook walked round furniture by a finger on the joystick alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AutoplayRoom.h"
#include "autoplay/Steering.h"
#include "characters/humanoids/HumanoidFixture.h"
#include "platform/input/Pointer.h"

namespace steering_test {

using namespace bistro;
using namespace bistro::platform;
using autoplay::Steering;

namespace {

struct SteeringTest : test::HumanoidFixture {
    characters::DragInput* joystick = nullptr;
    characters::Humanoid_Player* cook = nullptr;

    // The counter room, the cook south of the counter.
    void Room() {
        // The joystick and cook pointers stay null until this has run, so a test that uses them
        // calls Room() first.
        const test::AutoplayRoom room = test::BuildCounterRoom(*this, {-1.5f, 0, -4});
        joystick = room.joystick;
        cook = room.cook;
        Step();
    }
    // Tests the cook's centre against a box 8 m by 1 m around the origin, height ignored. The
    // bounds are strict: z = 0.4 is inside, z = 0.5 is not.
    bool InCounter(glm::vec3 p) const { return std::abs(p.x) < 4.0f && std::abs(p.z) < 0.5f; }
};

TEST_F(SteeringTest, ScreenDirectionUndoesTheJoysticksFrame) {
    struct Case {
        const char* name;
        glm::vec3 euler;  // of the joystick's frame
    };
    const Case cases[] = {{"world axes", {0, 0, 0}},
                          {"turned a quarter", {0, 90, 0}},
                          {"looking back and down", {50, 180, 0}},
                          {"oblique", {35, -30, 0}}};
    Scene& s = scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& frame = s.CreateObject(c.name)->transform();
        frame.SetEulerAngles(c.euler);
        // Eight headings, from 0 to 315 degrees; 0 is +z and 90 is +x.
        for (float angle = 0; angle < 360; angle += 45) {
            const float r = glm::radians(angle);
            const glm::vec3 want(std::sin(r), 0, std::cos(r));
            const glm::vec2 screen = Steering::ScreenDirectionFor(want, &frame);
            // What the joystick does with it: screen (x, y) -> frame's local (x, 0, y).
            glm::vec3 walked = frame.TransformDirection(glm::vec3(screen.x, 0, screen.y));
            // A tilted frame sends part of the push up or down. At a pitch of 50 degrees, a push
            // along local z keeps only cos 50 = 0.64 of its length on the floor, so the vector is
            // flattened and normalised to compare headings alone.
            walked.y = 0;
            walked = glm::normalize(walked);
            EXPECT_NEAR(walked.x, want.x, 1e-4f) << angle;
            EXPECT_NEAR(walked.z, want.z, 1e-4f) << angle;
        }
    }
    // A zero direction cannot be normalised. The answer must be exactly zero; a NaN would compare
    // unequal and fail.
    EXPECT_EQ(Steering::ScreenDirectionFor(glm::vec3(0), nullptr), glm::vec2(0.0f));
}

// Parameter: whether the camera (the joystick's frame) is turned away from the world axes.
struct SteeringWalkTest : SteeringTest, ::testing::WithParamInterface<bool> {};

TEST_P(SteeringWalkTest, WalksRoundTheCounterByPointerEventsAndStandsStillOnArrival) {
    Room();
    if (GetParam()) {
        SceneObject* cam = scene.CreateObject("CameraRig");
        cam->transform().SetEulerAngles(glm::vec3(45, 135, 0));
        joystick->relativeTo = Ref<SceneObject>(cam);
    }
    Steering steering(app);
    // The line from the start at (-1.5, -4) crosses z = 0 at x = -0.25, well within the counter's
    // 4 m either way.
    const glm::vec3 target(1.0f, 0, 4.0f);  // straight across the counter
    steering.SetTarget(target, 0.1f);
    bool dragged = false, enteredCounter = false;
    std::size_t corners = 0;
    for (int frames = 0; frames < 1500 && !steering.Arrived(); ++frames) {
        // The finger moves before the frame that reads it, so each step walks on the latest
        // steering.
        steering.Update(*cook);
        // The longest path seen is kept, so one that shortens as the cook walks still counts.
        corners = std::max(corners, steering.Path().size());
        Step();
        dragged = dragged || joystick->IsDragging();
        enteredCounter = enteredCounter || InCounter(Pos(cook));
    }
    ASSERT_TRUE(steering.Arrived()) << "at " << Pos(cook).x << ", " << Pos(cook).z;
    EXPECT_TRUE(dragged);
    EXPECT_FALSE(enteredCounter);
    EXPECT_GE(corners, 3u) << "a straight line goes through the counter";
    const glm::vec3 end = Pos(cook);
    EXPECT_LT(glm::length(glm::vec2(end.x - target.x, end.z - target.z)), 0.1f);
    // The finger lifts: the joystick lets go and the cook stays where it stopped.
    Step(2);
    EXPECT_FALSE(joystick->IsDragging());
    EXPECT_FALSE(steering.FingerDown());
    const glm::vec3 stopped = Pos(cook);
    // Steering goes on being updated after arrival. The position is compared exactly, so even a
    // brief new touch that moved the cook would show.
    for (int i = 0; i < 20; ++i) {
        steering.Update(*cook);
        Step();
    }
    EXPECT_EQ(Pos(cook), stopped);
}

// Bool() gives false and true, and the lambda turns them into the test name endings WorldAxes and
// Turned.
INSTANTIATE_TEST_SUITE_P(Camera, SteeringWalkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Turned" : "WorldAxes"; });

TEST_F(SteeringTest, ATargetOffTheMeshEndsAsNearAsTheFloorGoes) {
    Room();
    Steering steering(app);
    steering.SetTarget({0, 0, 0});  // the middle of the counter
    for (int i = 0; i < 600 && !steering.Arrived(); ++i) {
        steering.Update(*cook);
        Step();
    }
    ASSERT_TRUE(steering.Arrived());
    // A target off the mesh counts as arrived at the nearest floor, not as unreachable.
    EXPECT_FALSE(steering.Unreachable());
    // With the next check, this leaves a strip from 0.5 m to 1 m off the counter's centre line, or
    // a spot past its ends.
    EXPECT_LT(std::abs(Pos(cook).z), 1.0f) << "it stands at the counter's edge";
    EXPECT_FALSE(InCounter(Pos(cook)));
}

}  // namespace

}  // namespace steering_test
