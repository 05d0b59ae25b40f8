/*
 * Reads and writes a model's unlock state directly in the preference store and keeps no copy in
 * the asset, so two assets with the same key share one lock and one watch count.
 */
#include "characters/humanoids/HumanoidGraphicInfo.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"

namespace bistro::characters {

// The asset's default applies only until a value has been stored.
bool HumanoidGraphicInfo::IsLocked() const {
    return frame::PlayerPrefsX::GetBool(LockedKey(), isLockedByDefault);
}

void HumanoidGraphicInfo::SetIsLocked(bool locked) {
    frame::PlayerPrefsX::SetBool(LockedKey(), locked);
}

int HumanoidGraphicInfo::WatchCount() const {
    return platform::Application::Current().prefs().GetInt(WatchCountKey(), 0);
}

void HumanoidGraphicInfo::SetWatchCount(int count) {
    platform::Application::Current().prefs().SetInt(WatchCountKey(), count);
}

}  // namespace bistro::characters
