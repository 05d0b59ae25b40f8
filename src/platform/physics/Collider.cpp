#include "platform/physics/Collider.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace bistro::platform {

RigidBody* Collider::attachedRigidbody() const {
    // The enabled flag rather than liveness: while an object is being destroyed its body is
    // already disabled, yet an exit hook asking which body left must still get it.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (RigidBody* rb : t->sceneObject().GetComponents<RigidBody>()) {
            if (rb->enabled()) return rb;
        }
    }
    return nullptr;
}

int Collider::layer() const {
    const int l = sceneObject().layer;
    return (l >= 0 && l < PhysicsWorld::kLayerCount) ? l : 0;
}

WorldShape Collider::worldShape() const {
    return MakeWorldShape(localShape(), transform().localToWorldMatrix());
}

Aabb Collider::bounds() const {
    return worldShape().bounds;
}

void Collider::OnEnabled() {
    if (PhysicsWorld* world = app().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisabled() {
    if (PhysicsWorld* world = app().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::OnDestroyed() {
    if (PhysicsWorld* world = app().GetSystem<PhysicsWorld>()) world->ColliderDestroyed(*this);
}

}  // namespace bistro::platform
