#pragma once
// A box collider: an oriented box of `size` local units centred on `center`.
#include "platform/physics/Collider.h"

namespace bistro::platform {

class BoxCollider : public Collider {
public:
    static constexpr const char* kClassName = "BoxCollider";

    glm::vec3 size{1.0f};  // full edge lengths, local units [Limit: >= 0]

    LocalShape localShape() const override {
        LocalShape s;
        s.kind = ShapeKind::Box;
        s.center = center;
        s.size = size;
        return s;
    }

    template <class B>
    static void Describe(B& b) {
        Collider::Describe(b);
        b.Field("size", &BoxCollider::size);
    }
};

}  // namespace bistro::platform
