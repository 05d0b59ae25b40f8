#pragma once
// Base of every behaviour attached to a scene object. Override only the hooks you need:
// only components whose class overrides Update, LateUpdate or PhysicsStep are ticked.
//
// Lifecycle (the game relies on it):
// - OnCreated runs once, the first time the object is active in the hierarchy, before OnEnabled.
// - OnEnabled / OnDisabled run on every change of (enabled && object active in hierarchy).
// - OnFirstActivated runs once, after OnEnabled and before the first Update/LateUpdate/PhysicsStep.
// - OnDestroyed runs once, only if OnCreated ran.
// - A component's sequences stop when it is disabled or destroyed.
#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/sequence/Sequence.h"

namespace bistro::platform {

class Application;
class Collider;
class SceneObject;
class Transform;

class Component : public Object {
public:
    // Per class; lower runs earlier. Shadow it in a derived class to change it.
    static constexpr int kExecutionOrder = 0;

    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    Application& app() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    int executionOrder() const { return executionOrder_; }
    bool wasCreated() const { return created_; }

    template <class T>
    T* GetComponent() const;

    // Runs a sequence owned by this component: it starts at once (up to its first wait)
    // and stops when this component is disabled or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstActivated() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void PhysicsStep();
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Just before the autosave timer writes the store: write what is held only in memory, so
    // that a process killed later loses no more than one autosave interval.
    virtual void OnAutosave() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class Application;
    friend class TickList;

    enum TickBits : std::uint8_t { kTickUpdate = 1, kTickLate = 2, kTickPhysics = 4 };

    void SetLive(bool live);  // runs OnEnabled/OnDisabled and (un)registers ticking
    void EnsureCreated();

    SceneObject* owner_ = nullptr;
    std::uint64_t creationSeq_ = 0;
    int executionOrder_ = 0;
    int tickIndex_[3] = {-1, -1, -1};
    std::uint8_t overrides_ = kTickUpdate | kTickLate | kTickPhysics;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace bistro::platform
