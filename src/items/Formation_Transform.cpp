/*
 * Cycles slot indices through hand-placed markers: Marker picks one by remainder, and position and
 * rotation each have a fallback for when it returns null.
 */
#include "items/Formation_Transform.h"

namespace bistro::items {

// Null for a negative index and for an empty list, where the remainder would divide by zero.
platform::SceneObject* Formation_Transform::Marker(int index) const {
    if (positions.empty() || index < 0) return nullptr;
    return positions[static_cast<std::size_t>(index) % positions.size()].Get();
}

glm::vec3 Formation_Transform::GetLocalPosition(int index) {
    platform::SceneObject* marker = Marker(index);
    return marker ? marker->transform().localPosition() : glm::vec3(0.0f);
}

glm::quat Formation_Transform::GetWorldRotation(int index) {
    if (usePositionsAsRotations) {
        if (platform::SceneObject* marker = Marker(index)) return marker->transform().rotation();
    }
    return Formation::GetWorldRotation(index);
}

}  // namespace bistro::items
