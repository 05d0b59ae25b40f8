#pragma once
// A game event class with one asset per application that code reaches through the class:
// the events manager fills the class-wide EventObject slot when it initialises, so callers
// need no reference to the asset. Used before that (or with no asset of the class in the
// manager), the class-wide operations log one error and do nothing.
#include <functional>
#include <typeindex>

#include "frame/events/GameEvent.h"
#include "frame/events/GameEventsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

// T is the event class itself and names itself with kClassName.
template <class T>
class SimpleGameEvent : public GameEvent {
public:
    // The manager's event whose class is exactly T; nullptr before the manager initialised.
    static T* EventObject() { return Slot().eventObject; }

    static void Invoke() {
        if (T* e = Checked("Invoke")) e->Raise();
    }
    template <class C, class R>
    static void Register(C* object, R (C::*method)()) {
        if (T* e = Checked("Register")) e->RegisterListener(object, method);
    }
    template <class C, class R>
    static void UnRegister(C* object, R (C::*method)()) {
        if (T* e = Checked("UnRegister")) e->UnRegisterListener(object, method);
    }
    static void Register(void (*function)()) {
        if (T* e = Checked("Register")) e->RegisterListener(function);
    }
    static void UnRegister(void (*function)()) {
        if (T* e = Checked("UnRegister")) e->UnRegisterListener(function);
    }
    // A lambda listener; an empty connection when there is no event to listen to.
    [[nodiscard]] static platform::EventConnection Connect(std::function<void()> callback) {
        if (T* e = Checked("Connect")) return e->GameEvent::Connect(std::move(callback));
        return {};
    }
    static bool IsActive() {
        if (T* e = Checked("IsActive")) return e->isActive;
        return false;
    }

    void OnInitialize() override {
        Slot().eventObject =
            static_cast<T*>(GameEventsManager::FindEventByType(std::type_index(typeid(T))));
    }

private:
    struct Statics {
        T* eventObject = nullptr;
    };
    static Statics& Slot() { return platform::Application::Current().State<Statics>(); }
    static T* Checked(const char* operation) {
        T* e = Slot().eventObject;
        if (!e) {
            platform::Log::Error("{}.{}: no {} asset, or its events manager has not initialised",
                                 T::kClassName, operation, T::kClassName);
        }
        return e;
    }
};

}  // namespace bistro::frame
