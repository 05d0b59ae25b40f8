#pragma once
// Base of the scene components that own a scene's game events. When created, a manager
// becomes the class-wide Instance, gathers the events its fields reference, sorts them
// by InitOrder (stable, so equal orders keep field order) and initialises them; when
// destroyed it clears them, because the assets outlive the scene and its listeners.
#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "frame/events/GameEventBase.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"

namespace bistro::frame {

template <class Manager>
class EventsManagerBase : public platform::Component {
public:
    // Gathered when the manager is created, in initialisation order.
    std::vector<GameEventBase*> gameEvents;

    static Manager* Instance() { return Slot().instance.Get(); }

    // The first event of Instance whose class is exactly `type` (not a subclass of it);
    // nullptr without an Instance or without such an event.
    static GameEventBase* FindEventByType(std::type_index type) {
        Manager* m = Instance();
        if (!m) return nullptr;
        for (GameEventBase* e : m->gameEvents) {
            if (std::type_index(typeid(*e)) == type) return e;
        }
        return nullptr;
    }
    template <class E>
    static E* FindEventByType() {
        return static_cast<E*>(FindEventByType(std::type_index(typeid(E))));
    }

    void OnCreated() override {
        Slot().instance = platform::Ref<Manager>(static_cast<Manager*>(this));
        gameEvents.clear();
        for (GameEventBase* e : EventFields()) {
            if (e) gameEvents.push_back(e);
        }
        std::stable_sort(gameEvents.begin(), gameEvents.end(),
                         [](const GameEventBase* a, const GameEventBase* b) {
                             return a->InitOrder() < b->InitOrder();
                         });
        for (GameEventBase* e : gameEvents) e->OnInitialize();
    }

    void OnDestroyed() override {
        for (GameEventBase* e : gameEvents) e->Clear();
        // A newer manager that already took over keeps its place.
        if (Slot().instance.Get() == this) Slot().instance.Reset();
    }

protected:
    // The events the manager's fields reference, in field declaration order; empty
    // fields are given as nullptr and skipped.
    virtual std::vector<GameEventBase*> EventFields() const = 0;

private:
    struct Statics {
        platform::Ref<Manager> instance;
    };
    static Statics& Slot() { return platform::Application::Current().State<Statics>(); }
};

}  // namespace bistro::frame
