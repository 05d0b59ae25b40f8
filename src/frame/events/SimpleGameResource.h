#pragma once
// A persistent value class with one asset per application that code reaches through the
// class: the resource manager fills the class-wide ResourceObject slot when it initialises.
// Used before that (or with no asset of the class in the manager), the class-wide
// operations log one error and do nothing (reads give T's default).
#include <typeindex>

#include "frame/events/GameResourceManager.h"
#include "frame/events/GameResourceOf.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

// R is the resource class itself and names itself with kClassName.
template <class R, class T>
class SimpleGameResource : public GameResourceOf<T> {
public:
    static R* ResourceObject() { return Slot().resourceObject; }

    // Reads and writes ResourceObject's value, so a write saves and notifies.
    static T Value() {
        if (R* r = Checked("Value")) return r->value();
        return T{};
    }
    static void Value(T newValue) {
        if (R* r = Checked("Value")) r->SetValue(std::move(newValue));
    }
    template <class C, class Ret>
    static void Register(C* object, Ret (C::*method)(T)) {
        if (R* r = Checked("Register")) r->RegisterListener(object, method);
    }
    template <class C, class Ret>
    static void UnRegister(C* object, Ret (C::*method)(T)) {
        if (R* r = Checked("UnRegister")) r->UnRegisterListener(object, method);
    }
    static void Register(void (*function)(T)) {
        if (R* r = Checked("Register")) r->RegisterListener(function);
    }
    static void UnRegister(void (*function)(T)) {
        if (R* r = Checked("UnRegister")) r->UnRegisterListener(function);
    }

    // Fills the slot with the manager's resource of exactly class R, then loads.
    void OnInitialize() override {
        Slot().resourceObject =
            static_cast<R*>(GameResourceManager::FindEventByType(std::type_index(typeid(R))));
        GameResourceOf<T>::OnInitialize();
    }

private:
    struct Statics {
        R* resourceObject = nullptr;
    };
    static Statics& Slot() { return platform::Application::Current().State<Statics>(); }
    static R* Checked(const char* operation) {
        R* r = Slot().resourceObject;
        if (!r) {
            platform::Log::Error("{}.{}: no {} asset, or its resource manager has not initialised",
                                 R::kClassName, operation, R::kClassName);
        }
        return r;
    }
};

}  // namespace bistro::frame
