#pragma once
// Keeps its object `distance` metres from its parent along the main camera's up axis, after
// the camera has moved: a label over a character's head then clears the head on the screen
// wherever the character stands, even near the screen's bottom edge, where the camera looks
// almost straight down and a lift in world height hardly shows. Only drawing reads it, so a
// run that draws nothing skips it.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class CameraUpLift : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraUpLift";
    // After the camera rig (CameraFollow) has moved this frame.
    static constexpr int kExecutionOrder = 100;

    float distance = 0.5f;  // m along the camera's up [Limit: none]

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("distance", &CameraUpLift::distance);
    }
};

}  // namespace bistro::characters
