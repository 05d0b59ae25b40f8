#pragma once
// The visible model of one unit of a resource (a bundle of notes, a ticket): the pool
// template a kind names as its Graphics. Pile pieces sit still; a payment flying into a pad
// plays the model's idle animation.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class PickupGraphics : public frame::PooledComponent {
public:
    static constexpr const char* kClassName = "PickupGraphics";

    // The model's built-in idle animation. The flag is the whole state until models have an
    // animator; the renderer reads it.
    bool animationEnabled = true;

    // On a template: an activated instance from its pool, animated only when `animate`.
    PickupGraphics* Create(bool animate);
    // The same, parented under `parent` and placed there before it is activated.
    PickupGraphics* Create(bool animate, platform::Transform* parent, glm::vec3 localPosition,
                           glm::quat localRotation);

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("animationEnabled", &PickupGraphics::animationEnabled);
    }
};

}  // namespace bistro::economy
