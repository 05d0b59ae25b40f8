#pragma once
// Keeps an interface element over a point of the world (a price tag over a station, an
// arrow over a customer): every frame its rectangle's anchors go to the camera's viewport
// position of the target's position plus worldOffset.
//
// The interface rectangle has no anchors yet (they come with the interface toolkit): the
// point is kept in AnchorViewportPosition() for the toolkit to apply to both anchors.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

class OnScreenFollower : public platform::Component {
public:
    static constexpr const char* kClassName = "OnScreenFollower";

    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::Camera> camera;  // the main camera when unset
    glm::vec3 worldOffset{0.0f};             // m, added to the target's position [Limit: none]

    // Viewport coordinates (0..1 across and up) of the tracked point, as of the last frame.
    glm::vec2 AnchorViewportPosition() const { return anchor_; }
    // Whether the tracked point was in front of the camera in the last frame.
    bool IsInFront() const { return inFront_; }

    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("target", &OnScreenFollower::target);
        b.Field("camera", &OnScreenFollower::camera);
        b.Field("worldOffset", &OnScreenFollower::worldOffset);
    }

private:
    glm::vec2 anchor_{0.5f};
    bool inFront_ = false;
};

}  // namespace bistro::characters
