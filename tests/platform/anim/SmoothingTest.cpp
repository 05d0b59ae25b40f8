/*
 * Steps the smoothing functions by hand, frame after frame, for floats, vectors and quaternions.
 * SmoothDamp takes the velocity by reference and updates it, so a glide works only if the same
 * variable goes into each call. The tests check the path as well as the end: no step backwards, no
 * overshoot, a speed limit, and sane results for frames of no time or of many seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Smoothing.h"
#include "platform/core/Transform.h"

namespace smoothing_test {

using namespace bistro::platform;
using Smoothing::kNoSpeedLimit;
using Smoothing::SmoothDamp;

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(SmoothingTest, FloatGlidesToTheGoalWithoutOvershootAndSettles) {
    float x = 0.0f, v = 0.0f;
    float previous = x;
    float atSmoothTime = 0.0f;
    // 300 frames are 5 s, ten smoothing times, which leaves the value all but settled.
    for (int i = 1; i <= 300; ++i) {
        x = SmoothDamp(x, 10.0f, v, 0.5f, kNoSpeedLimit, kDt);
        EXPECT_GE(x, previous) << "frame " << i;
        EXPECT_LE(x, 10.0f) << "frame " << i;
        previous = x;
        // Frame 30 is 0.5 s, exactly one smoothing time. From rest the value checked against is 10
        // * (1 - 3/e^2), about 5.94, and the margin covers stepping in frames.
        if (i == 30) atSmoothTime = x;
    }
    // A critically damped spring covers 1 - 2/e^2 of the way in one smoothing time.
    EXPECT_NEAR(atSmoothTime, 10.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.1f);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_NEAR(v, 0.0f, 1e-2f);
}

TEST(SmoothingTest, SpeedLimitZeroFramesAndLongFrames) {
    float v = 0.0f;
    // At 5 units a second, a frame of 0.1 s may cover 0.5 at most, however far the goal is.
    float x = SmoothDamp(0.0f, 100.0f, v, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(x, 5.0f * 0.1f + 1e-4f) << "never faster than maxSpeed";

    v = 3.0f;
    // Compared exactly: with no time passed, neither the value nor the velocity may pick up even a
    // rounding error.
    EXPECT_EQ(SmoothDamp(1.0f, 9.0f, v, 0.3f, kNoSpeedLimit, 0.0f), 1.0f);
    EXPECT_EQ(v, 3.0f) << "a frame of no time changes nothing";

    v = 100.0f;  // fast enough to carry it past the goal within the frame
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, v, 0.1f, kNoSpeedLimit, 0.1f), 1.0f) << "lands on the goal";
    // The velocity is dropped on landing, otherwise the next frame would carry the value on past
    // the goal.
    EXPECT_EQ(v, 0.0f);
    v = 0.0f;
    // Ten seconds are a thousand smoothing times in one step, which must end at the goal and not
    // blow up.
    EXPECT_NEAR(SmoothDamp(0.0f, 1.0f, v, 0.01f, kNoSpeedLimit, 10.0f), 1.0f, 1e-5f)
        << "a long frame";
    EXPECT_LE(SmoothDamp(0.0f, 1.0f, v, 0.01f, kNoSpeedLimit, 10.0f), 1.0f);
}

TEST(SmoothingTest, VectorMovesStraightAtTheGoalAndLimitsItsSpeed) {
    glm::vec3 p(0.0f), v(0.0f);
    const glm::vec3 goal(3.0f, 0.0f, 4.0f);
    for (int i = 0; i < 240; ++i) {
        p = SmoothDamp(p, goal, v, 0.25f, kNoSpeedLimit, kDt);
        // The cross product with the goal is zero only while the point lies on the line through
        // the origin and the goal. The goal is 5 units away, which gives the bound on the length
        // below.
        EXPECT_NEAR(glm::length(glm::cross(p, goal)), 0.0f, 1e-4f) << "stays on the line";
        EXPECT_LE(glm::length(p), 5.0f + 1e-5f);
    }
    EXPECT_NEAR(glm::distance(p, goal), 0.0f, 1e-3f);

    v = glm::vec3(0.0f);
    p = SmoothDamp(glm::vec3(0.0f), glm::vec3(100, 0, 0), v, 0.1f, 2.0f, 0.5f);
    // The limit applies to the length of the move: 2 * 0.5 = 1 unit.
    EXPECT_LE(glm::length(p), 2.0f * 0.5f + 1e-4f);
}

TEST(SmoothingTest, QuaternionTakesTheShortWayAndStaysUnit) {
    const glm::quat goal = Math::Euler({0.0f, 90.0f, 0.0f});
    // The same rotation written in the other hemisphere must be reached just the same.
    for (const glm::quat target : {goal, -goal}) {
        glm::quat q(1, 0, 0, 0), v(0, 0, 0, 0);
        // Larger than any angle, so the first frame passes the comparison.
        float lastAngle = 1e9f;
        for (int i = 0; i < 240; ++i) {
            q = SmoothDamp(q, target, v, 0.25f, kDt);
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
            // The angle of the rotation still missing between q and the goal. It can come out near
            // 360 degrees when q sits in the other hemisphere, so the smaller of it and its
            // complement is used.
            const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(goal) * q)));
            const float shortest = std::min(angle, 360.0f - angle);
            EXPECT_LE(shortest, lastAngle + 1e-3f) << "closes in every frame";
            lastAngle = shortest;
        }
        EXPECT_LT(lastAngle, 0.05f);
    }
}

TEST(SmoothingTest, MoveTowardsNeverPasses) {
    EXPECT_EQ(Smoothing::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_EQ(Smoothing::MoveTowards(1.0f, 0.0f, 0.25f), 0.75f);
    // Only 0.1 is left and the step is 0.25, so the result is the goal itself.
    EXPECT_EQ(Smoothing::MoveTowards(1.0f, 1.1f, 0.25f), 1.1f);
}

}  // namespace

}  // namespace smoothing_test
