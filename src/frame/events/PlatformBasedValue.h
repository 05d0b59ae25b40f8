#pragma once
// A constant with one value per mobile platform. The game ships one build (the Android
// one, which the desktop build shares), so the Android value is the one in effect.
#include <string>

namespace bistro::frame {

template <class T>
struct PlatformBasedValue {
    T androidValue{};
    T iosValue{};

    const T& CurrentValue() const { return androidValue; }
    operator const T&() const { return CurrentValue(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("androidValue", &PlatformBasedValue::androidValue);
        b.Field("iosValue", &PlatformBasedValue::iosValue);
    }
};

struct PlatformBasedString : PlatformBasedValue<std::string> {};

}  // namespace bistro::frame
