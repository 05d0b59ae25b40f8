#pragma once
// A trigger volume that recognises one kind of component (a character's holder, a
// character) on whatever enters it, and passes that component to designer-wired lists.
//
// The other collider is resolved through its rigid body: the body's object carries the
// component, its colliders may sit on children. Lookups are cached per component class for
// one scene, "none" included, because stay notifications arrive at every physics step for
// every character in every station.
#include <cstdint>
#include <unordered_map>

#include "items/ObjectTriggerDictionaryResetter.h"
#include "platform/core/Application.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace bistro::items {

template <class T>
class ObjectTrigger : public platform::Component {
public:
    platform::CallList<T*> onEnter;
    platform::CallList<T*> onStay;  // at every physics step while it stays inside
    platform::CallList<T*> onExit;

    // The T on the rigid body's object of `collider`, or nullptr. A collider that resolved
    // to none stays none until the next scene load, even if a T is added later.
    static T* Resolve(platform::Collider& collider) {
        Statics& s = S();
        const std::uint64_t key = KeyOf(collider);
        auto it = s.components.find(key);
        if (it == s.components.end()) {
            T* found = nullptr;
            if (platform::RigidBody* body = collider.attachedRigidbody()) {
                found = body->sceneObject().template GetComponent<T>();
            }
            it = s.components.emplace(key, platform::Ref<T>(found)).first;
        }
        return it->second.Get();
    }

    // Empties the cache of this T (after every scene load).
    static void ResetDictionary() { S().components.clear(); }
    static std::size_t CachedColliderCount() { return S().components.size(); }

    void OnCreated() override { RegisterReset(); }
    void OnTriggerEnter(platform::Collider& other) override {
        if (T* t = Resolve(other)) onEnter.Invoke(t);
    }
    void OnTriggerStay(platform::Collider& other) override {
        if (T* t = Resolve(other)) onStay.Invoke(t);
    }
    void OnTriggerExit(platform::Collider& other) override {
        if (T* t = Resolve(other)) onExit.Invoke(t);
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("onEnter", &ObjectTrigger::onEnter);
        b.Field("onStay", &ObjectTrigger::onStay);
        b.Field("onExit", &ObjectTrigger::onExit);
    }

private:
    struct Statics {
        // Collider handle -> its T; an empty handle is a cached "none".
        std::unordered_map<std::uint64_t, platform::Ref<T>> components;
        // The resetter this T's cache is registered with. Kept as a handle rather than a
        // flag so that a resetter made anew (its object was destroyed) gets the
        // registration again instead of leaving the cache stale forever.
        platform::Ref<ObjectTriggerDictionaryResetter> registeredWith;
    };
    static Statics& S() { return platform::Application::Current().State<Statics>(); }

    static std::uint64_t KeyOf(const platform::Collider& c) {
        const platform::HandleId id = c.handle();
        return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
    }

    static void RegisterReset() {
        Statics& s = S();
        if (s.registeredWith) return;
        ObjectTriggerDictionaryResetter& resetter = ObjectTriggerDictionaryResetter::Instance();
        resetter.Register(&ObjectTrigger::ResetDictionary);
        s.registeredWith = platform::Ref<ObjectTriggerDictionaryResetter>(&resetter);
    }
};

}  // namespace bistro::items
