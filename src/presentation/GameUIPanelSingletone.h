#pragma once
// A game panel of which one instance is reachable through its class: Instance() is set when
// the panel is created and cleared when it is destroyed; the class-wide operations do
// nothing while there is none. T is the panel class itself.
#include "platform/core/Application.h"
#include "presentation/GameUIPanel.h"

namespace bistro::presentation {

template <class T>
class GameUIPanelSingletone : public GameUIPanel {
public:
    static T* Instance() { return Slot().instance.Get(); }

    static void ShowPanel() {
        if (T* t = Instance()) t->Show();
    }
    static void HidePanel() {
        if (T* t = Instance()) t->Hide();
    }
    template <class C, class R>
    static void RegisterOpenedListener(C* object, R (C::*method)()) {
        if (T* t = Instance()) t->OpenedEvent.Add(object, method);
    }
    template <class C, class R>
    static void UnregisterOpenedListener(C* object, R (C::*method)()) {
        if (T* t = Instance()) t->OpenedEvent.Remove(object, method);
    }
    template <class C, class R>
    static void RegisterClosedListener(C* object, R (C::*method)()) {
        if (T* t = Instance()) t->ClosedEvent.Add(object, method);
    }
    template <class C, class R>
    static void UnregisterClosedListener(C* object, R (C::*method)()) {
        if (T* t = Instance()) t->ClosedEvent.Remove(object, method);
    }

    void OnCreated() override { Slot().instance = platform::Ref<T>(static_cast<T*>(this)); }
    void OnDestroyed() override {
        GameUIPanel::OnDestroyed();
        if (Slot().instance.Get() == this) Slot().instance.Reset();
    }

private:
    struct Statics {
        platform::Ref<T> instance;
    };
    static Statics& Slot() { return platform::Application::Current().State<Statics>(); }
};

}  // namespace bistro::presentation
