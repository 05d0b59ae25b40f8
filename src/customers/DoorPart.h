#pragma once
// One leaf of a door: its content's local scale glides (critically damped, `duration`
// seconds) toward the open or the closed scale.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

class DoorPart : public platform::Component {
public:
    static constexpr const char* kClassName = "DoorPart";

    platform::Ref<platform::SceneObject> content;  // the object that is scaled
    glm::vec3 openScale{1.0f};                     // local scale factor per axis [Limit: none]
    glm::vec3 closedScale{1.0f};                   // local scale factor per axis [Limit: none]
    float duration = 0.2f;                         // seconds of smoothing [Limit: >= 0]

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open);
    glm::vec3 TargetScale() const { return targetScale_; }

    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &DoorPart::content);
        b.Field("openScale", &DoorPart::openScale);
        b.Field("closedScale", &DoorPart::closedScale);
        b.Field("duration", &DoorPart::duration);
        b.Rule("content", "must name the object that is scaled",
               [](const DoorPart& p) { return static_cast<bool>(p.content); });
    }

private:
    bool isOpen_ = false;
    bool hasTarget_ = false;  // nothing moves before the door first says open or closed
    glm::vec3 targetScale_{1.0f};
    glm::vec3 velocity_{0.0f};
};

}  // namespace bistro::customers
