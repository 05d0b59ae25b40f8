#pragma once
// Shows an object only while the main camera is near: every frame `targetObject` is active
// exactly when its distance to the camera is at most `threshold` (edges included).
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class ObjectCuller : public platform::Component {
public:
    static constexpr const char* kClassName = "ObjectCuller";

    platform::Ref<platform::SceneObject> targetObject;
    float threshold = 10.0f;  // world units (m) [Limit: >= 0]

    float thresholdSquared() const { return thresholdSquared_; }
    // The "when edited" hook of tools and data checks: takes a changed threshold.
    void OnValidate();

    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("targetObject", &ObjectCuller::targetObject);
        b.Field("threshold", &ObjectCuller::threshold);
        b.Method("OnValidate", &ObjectCuller::OnValidate);
    }

private:
    float thresholdSquared_ = 0.0f;
    platform::Ref<platform::SceneObject> camera_;  // the main camera's object
};

}  // namespace bistro::characters
