#pragma once
// Where the slots of a holder are: slot index -> a position in the formation's own space and
// a world rotation. Slots are unbounded; each kind decides what lies past its designed ones.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace bistro::items {

class Formation : public platform::Component {
public:
    // Position of slot `index` (0-based) in the formation's local space.
    virtual glm::vec3 GetLocalPosition(int index) = 0;
    // By default every slot faces the formation's own way.
    virtual glm::quat GetWorldRotation(int index);

    glm::vec3 GetWorldPosition(int index) {
        return transform().TransformPoint(GetLocalPosition(index));
    }

    template <class B>
    static void Describe(B&) {}
};

inline glm::quat Formation::GetWorldRotation(int /*index*/) {
    return transform().rotation();
}

}  // namespace bistro::items
