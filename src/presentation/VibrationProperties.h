#pragma once
// A vibration as a data asset: its length. Callers hold a pointer that may be null (then
// nothing vibrates).
#include <cstdint>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class VibrationProperties : public platform::Asset {
public:
    static constexpr const char* kClassName = "VibrationProperties";

    std::int64_t duration = 0;  // milliseconds [Limit: >= 0]

    // A one-shot of `duration` through the VibrationManager; nothing without one.
    void Vibrate();

    template <class B>
    static void Describe(B& b) {
        b.Field("duration", &VibrationProperties::duration);
    }
};

}  // namespace bistro::presentation
