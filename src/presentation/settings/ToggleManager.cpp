/*
 * Ties a toggle to a stored bool: Store is connected in OnCreated, before OnFirstActivated loads
 * the state and announces it, so even a default taken for want of a stored value gets written.
 */
#include "presentation/settings/ToggleManager.h"

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"

namespace bistro::presentation {

void ToggleManager::OnCreated() {
    if (platform::Toggle* t = toggle.Get()) Listen(t->onValueChanged, &ToggleManager::Store);
}

void ToggleManager::OnFirstActivated() {
    platform::Toggle* t = toggle.Get();
    if (!t) return;
    const bool stored = frame::PlayerPrefsX::GetBool(key, defaultValue);
    t->SetIsOnWithoutNotify(stored);
    // Raised by hand because the silent set tells no listener.
    t->onValueChanged.Invoke(stored);
}

void ToggleManager::Store(bool value) {
    frame::PlayerPrefsX::SetBool(key, value);
}

void ToggleManager::SetToDefaultValue() {
    app().prefs().DeleteKey(key);
    if (platform::Toggle* t = toggle.Get()) t->SetIsOn(defaultValue);
}

}  // namespace bistro::presentation
