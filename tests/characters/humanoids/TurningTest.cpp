/*
 * Checks how a rotation is turned toward a direction by a limited number of degrees, and how the
 * angle between two vectors is measured. Most results are judged by where the rotation sends the
 * forward axis, since a quaternion and its negative describe the same turn and could not be
 * compared component by component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/humanoids/Turning.h"
#include "platform/core/Transform.h"

namespace turning_test {

using bistro::characters::Turning;
using bistro::platform::Math::AngleAxis;

namespace {

glm::vec3 Forward(glm::quat q) {
    return q * glm::vec3(0, 0, 1);
}

TEST(TurningTest, AStepTurnsByAtMostTheLimitAndSnapsWhenNearlyThere) {
    const glm::quat facingZ(1, 0, 0, 0);
    const glm::vec3 toX(1, 0, 0);  // 90 degrees to the right
    struct Case {
        float limit;
        float expectedDegreesFromZ;
    };
    // The target is 90 degrees away: a limit of 30 turns 30, a limit of 500 stops at 90 without
    // overshooting, and a limit of 0 does not turn.
    for (const Case c :
         {Case{30, 30}, Case{89.9f, 89.9f}, Case{90, 90}, Case{500, 90}, Case{0, 0}}) {
        SCOPED_TRACE(c.limit);
        const glm::quat q = Turning::Step(facingZ, toX, c.limit);
        EXPECT_NEAR(Turning::Angle(Forward(q), glm::vec3(0, 0, 1)), c.expectedDegreesFromZ, 1e-3f);
        EXPECT_NEAR(Forward(q).y, 0.0f, 1e-6f) << "turns about world up only";
        EXPECT_GE(Forward(q).x, 0.0f) << "toward the target, not away";
    }
    // Within 0.000001 of the target's cosine the step lands exactly on the target.
    const glm::quat almost = AngleAxis(0.1f, glm::vec3(0, 1, 0));
    const glm::quat target = bistro::platform::Math::LookRotation(glm::vec3(0, 0, 1));
    // With a limit of 0, no ordinary turn could close the remaining 0.1 degree, so reaching the
    // target exactly shows the snap at work.
    const glm::quat snapped = Turning::Step(almost, glm::vec3(0, 0, 1), 0.0f);
    EXPECT_EQ(snapped, target);
}

TEST(TurningTest, TheSameRotationWithTheOppositeSignTurnsTheShortWay) {
    // -q is the rotation q; the step must not take the 330-degree way round.
    const glm::quat negIdentity(-1, 0, 0, 0);
    const glm::quat q = Turning::Step(negIdentity, glm::vec3(1, 0, 0), 30.0f);
    EXPECT_NEAR(Turning::Angle(Forward(q), glm::vec3(0, 0, 1)), 30.0f, 1e-3f);
    EXPECT_GT(Forward(q).x, 0.0f);
}

TEST(TurningTest, AZeroDirectionLeavesTheRotationAndZeroVectorsHaveNoAngle) {
    const glm::quat q = AngleAxis(40.0f, glm::vec3(0, 1, 0));
    EXPECT_EQ(Turning::Step(q, glm::vec3(0.0f), 90.0f), q);
    EXPECT_EQ(Turning::Angle(glm::vec3(0.0f), glm::vec3(1, 0, 0)), 0.0f);
    // These vectors are perpendicular but too short to give a reliable direction, so the angle is
    // 0 and not 90.
    EXPECT_EQ(Turning::Angle(glm::vec3(1e-8f, 0, 0), glm::vec3(0, 0, 1e-8f)), 0.0f);
    EXPECT_NEAR(Turning::Angle(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)), 180.0f, 1e-3f);
}

}  // namespace

}  // namespace turning_test
