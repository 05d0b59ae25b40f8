/*
 * Lets one toggle class drive three different switches: each implementation forwards reads and
 * writes to static functions of the audio or vibration manager. None keeps a copy of the state, so
 * a toggle shows whatever the manager reports.
 */
#include "presentation/settings/SettingToggleImpl.h"

#include "presentation/AudioManager.h"
#include "presentation/VibrationManager.h"

namespace bistro::presentation {

using VelmoAssets::Audio::AudioManager;

bool SettingToggleImpl_Music::IsOn() const {
    return AudioManager::IsMusicOn();
}
void SettingToggleImpl_Music::SetIsOn(bool on) {
    AudioManager::SetIsMusicOn(on);
}

bool SettingToggleImpl_SFX::IsOn() const {
    return AudioManager::IsSFXOn();
}
void SettingToggleImpl_SFX::SetIsOn(bool on) {
    AudioManager::SetIsSFXOn(on);
}

bool SettingToggleImpl_Vibration::IsOn() const {
    return MonetizationTools::VibrationManager::IsVibrationOn();
}
void SettingToggleImpl_Vibration::SetIsOn(bool on) {
    MonetizationTools::VibrationManager::SetIsVibrationOn(on);
}

}  // namespace bistro::presentation
