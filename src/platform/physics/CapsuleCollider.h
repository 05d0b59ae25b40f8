#pragma once
// A capsule collider: a cylinder with hemispherical caps along one local axis.
// height is the total length including both caps; a height below twice the radius
// gives a sphere. The scale along the axis stretches the height, the larger of the
// other two scales the radius.
#include "platform/physics/Collider.h"

namespace bistro::platform {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* kClassName = "CapsuleCollider";

    float radius = 0.5f;  // local units [Limit: >= 0]
    float height = 2.0f;  // local units [Limit: >= 0]
    int direction = 1;    // 0 = x, 1 = y, 2 = z; other values count as y [Limit: 0..2]

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }

    template <class B>
    static void Describe(B& b) {
        Collider::Describe(b);
        b.Field("radius", &CapsuleCollider::radius);
        b.Field("height", &CapsuleCollider::height);
        b.Field("direction", &CapsuleCollider::direction);
    }
};

}  // namespace bistro::platform
