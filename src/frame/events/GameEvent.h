#pragma once
// A game event with one listener list and no arguments.
#include <functional>

#include "frame/events/GameEventBase.h"
#include "platform/core/Event.h"

namespace bistro::frame {

class GameEvent : public GameEventBase {
public:
    platform::Event<> listener;

    bool hasListener() const override { return listener.HasListeners(); }
    // Inactive, and every listener dropped.
    void Clear() override;
    // Calls the listeners when CanRaise allows it.
    virtual void Raise();

    template <class C, class R>
    void RegisterListener(C* object, R (C::*method)()) {
        listener.Add(object, method);
    }
    template <class C, class R>
    void UnRegisterListener(C* object, R (C::*method)()) {
        listener.Remove(object, method);
    }
    void RegisterListener(void (*function)()) { listener.Add(function); }
    void UnRegisterListener(void (*function)()) { listener.Remove(function); }
    // A lambda listener, removed when the connection goes (or by Clear).
    [[nodiscard]] platform::EventConnection Connect(std::function<void()> callback) {
        return listener.Connect(std::move(callback));
    }
};

}  // namespace bistro::frame
