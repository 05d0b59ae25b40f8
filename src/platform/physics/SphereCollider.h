#pragma once
// A sphere collider. Under a non-uniform scale it stays a sphere, sized by the largest
// axis scale.
#include "platform/physics/Collider.h"

namespace bistro::platform {

class SphereCollider : public Collider {
public:
    static constexpr const char* kClassName = "SphereCollider";

    float radius = 0.5f;  // local units [Limit: >= 0]

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }

    template <class B>
    static void Describe(B& b) {
        Collider::Describe(b);
        b.Field("radius", &SphereCollider::radius);
    }
};

}  // namespace bistro::platform
