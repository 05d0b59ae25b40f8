#pragma once
// A persistent observable value of type T. Every write saves and notifies, even when the
// new value equals the old one: listeners rely on hearing each write.
#include <utility>

#include "frame/events/GameResource.h"
#include "platform/core/Event.h"

namespace bistro::frame {

template <class T>
class GameResourceOf : public GameResource {
public:
    // Designer value: what LoadValue gives when the key is absent from the store.
    T defaultValue{};
    // Called after every write with the new value.
    platform::Event<T> listener;

    virtual T value() const { return currentValue_; }
    // Stores, saves, calls OnValueChanged(previous, new), then the listeners.
    virtual void SetValue(T newValue) {
        T previous = std::move(currentValue_);
        currentValue_ = std::move(newValue);
        SaveValue();
        OnValueChanged(previous, currentValue_);
        listener.Raise(currentValue_);
    }
    // Reads the stored value (defaultValue when absent).
    virtual T LoadValue() = 0;
    // Writes value() to the store.
    virtual void SaveValue() = 0;
    virtual void OnValueChanged(const T& /*previous*/, const T& /*current*/) {}

    // The value in memory becomes the stored one; listeners are not called.
    void OnInitialize() override { currentValue_ = LoadValue(); }
    void ClearEvents() override { listener.Clear(); }

    template <class C, class R>
    void RegisterListener(C* object, R (C::*method)(T)) {
        listener.Add(object, method);
    }
    template <class C, class R>
    void UnRegisterListener(C* object, R (C::*method)(T)) {
        listener.Remove(object, method);
    }
    void RegisterListener(void (*function)(T)) { listener.Add(function); }
    void UnRegisterListener(void (*function)(T)) { listener.Remove(function); }

    template <class B>
    static void Describe(B& b) {
        GameResource::Describe(b);
        b.Field("defaultValue", &GameResourceOf::defaultValue);
    }

private:
    T currentValue_{};
};

}  // namespace bistro::frame
