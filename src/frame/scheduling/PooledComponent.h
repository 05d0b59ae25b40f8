#pragma once
// Base of every pooled object. The component on a template hands out instances from the
// template's Pool; an instance returns to its pool when its object is deactivated (also
// when a parent is deactivated, unless disableOnParentDisable is off).
//
// Derived classes that override OnDisabled must call PooledComponent::OnDisabled, which
// is what frees the instance.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frame/scheduling/IPooledObject.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"

namespace bistro::frame {

class Pool;

class PooledComponent : public platform::Component, public IPooledObject {
public:
    static constexpr const char* kClassName = "PooledComponent";

    // instances [Limit: >= 1]
    int initialPoolSize = 1;  // instances made whenever the pool runs dry (at least one)
    bool OneTimeUse = false;
    bool disableOnParentDisable = true;
    platform::Event<> FreedEvent;  // the instance has become free for reuse

    // Called once on each new instance, right after it was made and before it is first freed.
    virtual void ObjectInitiated() {}
    // Build this template's pool now with initialPoolSize (or count) instances.
    void PreLoad() override;
    virtual void PreLoad(int count);
    // The freeing rule.
    void OnDisabled() override;

    // On a template: an instance from its pool (oldest free first), activated when `enable`.
    // Empty only when no instance can be made (logged).
    PooledComponent* Get(bool enable = true);
    // Activated, then parented under `parent` keeping its local placement; with
    // resetTransform its local position becomes zero and its local rotation identity.
    PooledComponent* Get(platform::Transform* parent, bool resetTransform);
    // Parented and placed before it is activated, so its enable hooks see the placement.
    PooledComponent* Get(platform::Transform* parent, glm::vec3 localPosition,
                         glm::quat localRotation, bool enable = true);
    template <class T, class... A>
    T* Get(A... args) {
        return dynamic_cast<T*>(Get(args...));
    }

    // True while the instance waits in its pool's free queue.
    bool IsFree() const { return free_; }

    template <class B>
    static void Describe(B& b) {
        b.Field("initialPoolSize", &PooledComponent::initialPoolSize,
                platform::FieldRange{0, 1000});
        b.Field("OneTimeUse", &PooledComponent::OneTimeUse);
        b.Field("disableOnParentDisable", &PooledComponent::disableOnParentDisable);
        b.Method("PreLoad", static_cast<void (PooledComponent::*)()>(&PooledComponent::PreLoad));
    }

private:
    friend class Pool;
    bool free_ = false;
};

}  // namespace bistro::frame
