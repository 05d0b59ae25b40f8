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
// - Listen ties a connection to the component: one made in OnEnabled ends right after the
//   matching OnDisabled; one made anywhere else (before or in OnCreated, in OnFirstActivated,
//   in a handler) lasts until right after OnDestroyed. Nothing pairs an add with a remove.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/sequence/Sequence.h"

namespace bistro::platform {

class Application;
class Collider;
class ComponentLists;
class ComponentRegistry;
struct ComponentKind;
class SceneObject;
class Transform;

// Names one connection made by Component::Listen, for a component that ends it early.
struct ListenId {
    std::uint64_t value = 0;  // 0 names nothing
    explicit operator bool() const { return value != 0; }
};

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
    // and stops when this component is disabled or destroyed. A named sequence shows under
    // its name in the sequence dump; `name` must outlive it (a string literal).
    SequenceHandle StartSequence(Sequence sequence);
    SequenceHandle StartSequence(const char* name, Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();
    // Asks a sequence of this component to stop; the sequence sees StopRequested() and its
    // stop-aware waits end early. It keeps running until it returns or is stopped.
    void RequestStop(SequenceHandle handle);

    // Subscribes to `source` (an Event or a CallList: anything with Connect(callback) returning
    // an EventConnection) for as long as the lifecycle rule above gives. The listener joins the
    // end of the source's list, exactly as Event::Add would at this point.
    template <class Source, class C, class R, class... A>
    ListenId Listen(Source& source, R (C::*method)(A...));
    template <class Source, class C, class R, class... A>
    ListenId Listen(Source& source, R (C::*method)(A...) const);
    template <class Source, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) ListenId
        Listen(Source& source, F&& callback) {
        return Keep(source.Connect(std::forward<F>(callback)));
    }
    // Ends one connection before its time (a handler that hears a thing once, a retarget);
    // resets `id`. Unknown or ended ids do nothing.
    void Unlisten(ListenId& id);

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstActivated() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void PhysicsStep();
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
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
    friend class ComponentLists;
    friend class ComponentRegistry;
    friend class PhysicsWorld;

    // A hook's bit is cleared when the base hook runs: the class does not override it, and
    // the tick lists (and the physics world, for the trigger hooks) stop calling it.
    enum TickBits : std::uint8_t {
        kTickUpdate = 1,
        kTickLate = 2,
        kTickPhysics = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
    };

    void SetLive(bool live);  // runs OnEnabled/OnDisabled and (un)registers ticking
    void EnsureCreated();
    ListenId Keep(EventConnection connection);
    // Ends the connections made in OnEnabled, or all of them.
    void ReleaseListening(bool enabledOnly);
    // Runs OnDestroyed (if created) and releases what the component still holds.
    void RunDestroyed(bool wasCreated);

    struct Listening {
        std::uint64_t id;
        bool untilDisabled;
        EventConnection connection;
    };
    std::vector<Listening> listening_;
    std::uint64_t lastListenId_ = 0;

    SceneObject* owner_ = nullptr;
    ComponentKind* kind_ = nullptr;  // the lookups its class answers (ComponentRegistry)
    std::uint64_t creationSeq_ = 0;
    int executionOrder_ = 0;
    int tickIndex_[3] = {-1, -1, -1};
    std::uint8_t overrides_ =
        kTickUpdate | kTickLate | kTickPhysics | kTriggerEnter | kTriggerStay | kTriggerExit;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    bool inOnEnabled_ = false;
};

template <class Source, class C, class R, class... A>
ListenId Component::Listen(Source& source, R (C::*method)(A...)) {
    static_assert(std::is_base_of_v<Component, C>, "Listen calls a method of this component");
    C* self = static_cast<C*>(this);
    return Keep(source.Connect([self, method](A... a) { (self->*method)(std::forward<A>(a)...); }));
}

template <class Source, class C, class R, class... A>
ListenId Component::Listen(Source& source, R (C::*method)(A...) const) {
    static_assert(std::is_base_of_v<Component, C>, "Listen calls a method of this component");
    const C* self = static_cast<const C*>(this);
    return Keep(source.Connect([self, method](A... a) { (self->*method)(std::forward<A>(a)...); }));
}

}  // namespace bistro::platform
