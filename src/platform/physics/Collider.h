#pragma once
// Base of the collider components: a shape on a scene object that takes part in trigger
// detection and ray casts while it is enabled and its object is active. Its layer is the
// object's layer (0..31; other values count as 0). A collider belongs to the RigidBody
// on its own object or, failing that, on the nearest parent; trigger notifications go to
// that body's object as well as to the collider's own.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/WorldShape.h"

namespace bistro::platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    // A trigger reports overlaps (enter, stay, exit); two non-triggers report nothing.
    bool isTrigger = false;
    // Offset of the shape in the object's local space, in local units.
    glm::vec3 center{0.0f};  // local units [Limit: none]

    // The enabled RigidBody on this object or the nearest parent; nullptr for a static collider.
    RigidBody* attachedRigidbody() const;
    int layer() const;
    // The world bounding box of the shape as the transforms stand now.
    Aabb bounds() const;
    WorldShape worldShape() const;

    virtual LocalShape localShape() const = 0;

    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final;

    template <class B>
    static void Describe(B& b) {
        b.Field("isTrigger", &Collider::isTrigger);
        b.Field("center", &Collider::center);
    }

private:
    friend class PhysicsWorld;
    int physicsSlot_ = -1;         // index in the world's collider list while registered
    std::uint64_t physicsId_ = 0;  // changes at every registration; orders dispatch
};

}  // namespace bistro::platform
