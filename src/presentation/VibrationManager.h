#pragma once
// Haptic feedback: one-shot vibrations through the device's vibrator, at most one per
// minInterval seconds of unscaled time, and only while the player's vibration switch is on
// (off on a fresh install). A request inside the interval is dropped and does not move the
// interval; a request while vibration is off still does, as if it had vibrated.
#include <cstdint>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::MonetizationTools {

class VibrationManager : public platform::Component {
public:
    static constexpr const char* kClassName = "VibrationManager";
    static constexpr const char* kVibrationKey = "VibrationOn";

    float minInterval = 0.0f;  // seconds [Limit: >= 0]
    // Unscaled time of the last request that was let through.
    float lastVibrationTime = std::numeric_limits<float>::lowest();

    // The first manager created; a second one removes itself.
    static VibrationManager* Instance();
    static bool IsVibrationOn();  // stored, default off
    static void SetIsVibrationOn(bool on);

    bool HasVibrator();
    // True when the platform takes one-shot effects with an amplitude (read when enabled).
    bool IsNewSDK() const { return isNewSdk_; }
    int DefaultAmplitude() const { return defaultAmplitude_; }

    // At the device's default amplitude.
    void CreateOneShot(std::int64_t milliseconds);
    // Nothing for a duration of 0 or less.
    void CreateOneShot(std::int64_t milliseconds, int amplitude);
    void Cancel();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("minInterval", &VibrationManager::minInterval);
        b.Method("Cancel", &VibrationManager::Cancel);
        b.Rule("minInterval", "must not be negative",
               [](const VibrationManager& m) { return m.minInterval >= 0.0f; });
    }

private:
    void RequestOneShot(std::int64_t milliseconds, int amplitude);

    bool isNewSdk_ = false;
    int defaultAmplitude_ = -1;
};

}  // namespace bistro::MonetizationTools
