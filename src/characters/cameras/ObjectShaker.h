#pragma once
// Jitters a target's local rotation around its rest rotation while Shake is on, at most once
// per `interval` of game time (a station at work, a machine running).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class ObjectShaker : public platform::Component {
public:
    static constexpr const char* kClassName = "ObjectShaker";

    platform::Ref<platform::SceneObject> target;
    // degrees [Limit: >= 0]
    glm::vec3 maxAngleOffset{0.0f};  // degrees per axis; each jitter draws within +-this
    bool resetOnStop = true;         // stopping puts the rest rotation back
    float interval = 0.05f;          // seconds of game time between jitters [Limit: >= 0]

    bool Shake() const { return shake_; }
    void SetShake(bool shake);

    // The target's local rotation when this was created.
    glm::quat RestLocalRotation() const { return restLocalRotation_; }

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("target", &ObjectShaker::target);
        b.Field("maxAngleOffset", &ObjectShaker::maxAngleOffset);
        b.Field("resetOnStop", &ObjectShaker::resetOnStop);
        b.Field("interval", &ObjectShaker::interval);
        b.Field("Shake", &ObjectShaker::shake_);
        b.Method("SetShake", &ObjectShaker::SetShake);
    }

private:
    bool shake_ = false;
    glm::quat restLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    double lastShakeTime_ = -1e9;
};

}  // namespace bistro::characters
