#pragma once
// The one turning rule every character shares: a step toward a direction that turns by at
// most a given number of degrees, so that turning speed is a designer value in degrees per
// second whatever the frame rate.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bistro::characters {

class Turning {
public:
    // `current` turned toward the look rotation of `direction` (world up) by at most
    // `maxDegrees`. A zero direction names no rotation, so it leaves `current` as it is.
    static glm::quat Step(glm::quat current, glm::vec3 direction, float maxDegrees);
    // The angle between two vectors in degrees; 0 when either is (nearly) zero.
    static float Angle(glm::vec3 a, glm::vec3 b);
};

}  // namespace bistro::characters
