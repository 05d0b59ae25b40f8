#pragma once
// A shared value slot: a data asset holding one value of T that scene components of
// different scenes read and write. Every write notifies, even when the value is unchanged.
#include <utility>

#include "platform/core/Asset.h"
#include "platform/core/Event.h"

namespace bistro::frame {

template <class T>
class ScriptableValue : public platform::Asset {
public:
    // Designer value, or set at run time (through SetValue, so that listeners hear it).
    T value{};
    platform::Event<T> ValueChanged;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        ValueChanged.Raise(value);
    }
    operator const T&() const { return value; }

    template <class B>
    static void Describe(B& b) {
        b.Field("value", &ScriptableValue::value);
    }
};

}  // namespace bistro::frame
