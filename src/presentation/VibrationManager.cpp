/*
 * Sends one-shot requests through a chain of checks to the device's vibrator: duration, interval,
 * stored switch, then hardware. One registered manager is reachable through Instance, and enabling
 * it reads the device's abilities that later requests depend on.
 */
#include "presentation/VibrationManager.h"

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/Vibrator.h"

namespace bistro::MonetizationTools {

using namespace bistro::platform;

namespace {
// Held in the current Application's state, not in a global, so the registration belongs to that
// application.
struct Statics {
    Ref<VibrationManager> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

VibrationManager* VibrationManager::Instance() {
    return S().instance.Get();
}

bool VibrationManager::IsVibrationOn() {
    return frame::PlayerPrefsX::GetBool(kVibrationKey, false);
}

void VibrationManager::SetIsVibrationOn(bool on) {
    frame::PlayerPrefsX::SetBool(kVibrationKey, on);
}

void VibrationManager::OnCreated() {
    Statics& s = S();
    // The first manager keeps the slot; a later one destroys itself and returns before it can
    // overwrite it.
    if (s.instance && s.instance.Get() != this) {
        Log::Info("There are two instances of singleton class VibrationManager!");
        app().Destroy(this);
        return;
    }
    s.instance = Ref<VibrationManager>(this);
}

void VibrationManager::OnEnabled() {
    Vibrator& v = Vibrator::Of(app());
    isNewSdk_ = v.ApiLevel() > Vibrator::kLastPlainDurationApiLevel;
    defaultAmplitude_ = v.DefaultAmplitude();
}

void VibrationManager::OnDestroyed() {
    Statics& s = S();
    // Only the registered manager empties the slot, so the end of a duplicate leaves the first one
    // reachable.
    if (s.instance.Get() == this) s.instance.Reset();
}

bool VibrationManager::HasVibrator() {
    return Vibrator::Of(app()).HasVibrator();
}

void VibrationManager::CreateOneShot(std::int64_t milliseconds) {
    CreateOneShot(milliseconds, defaultAmplitude_);
}

void VibrationManager::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    // Rejected before the interval check, so an empty request does not use up the interval.
    if (milliseconds <= 0) return;
    RequestOneShot(milliseconds, amplitude);
}

void VibrationManager::Cancel() {
    Vibrator::Of(app()).Cancel();
}

void VibrationManager::RequestOneShot(std::int64_t milliseconds, int amplitude) {
    // With minInterval 0.5 and the last request at 10.0, one at 10.3 is dropped and one at 10.6
    // passes and becomes the new reference.
    const float now = static_cast<float>(app().time().unscaledTime);
    // In double: now minus the lowest float would overflow a float.
    if (static_cast<double>(now) - static_cast<double>(lastVibrationTime) <
        static_cast<double>(minInterval)) {
        return;
    }
    lastVibrationTime = now;
    if (!IsVibrationOn()) return;
    Vibrator& v = Vibrator::Of(app());
    if (!v.HasVibrator()) return;
    if (isNewSdk_) {
        v.VibrateOneShot(milliseconds, amplitude);
    } else {
        // The older call takes no amplitude, so the requested one is dropped here.
        v.Vibrate(milliseconds);
    }
}

}  // namespace bistro::MonetizationTools
