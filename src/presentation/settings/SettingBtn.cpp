/*
 * Each click reads the group's own active flag, so it stays right if other code toggled the group.
 */
#include "presentation/settings/SettingBtn.h"

namespace bistro::presentation {

void SettingBtn::OnFirstActivated() {
    if (platform::SceneObject* c = content.Get()) c->SetActive(false);
}

void SettingBtn::OnClick() {
    if (platform::SceneObject* c = content.Get()) c->SetActive(!c->activeSelf());
}

}  // namespace bistro::presentation
