/*
 * Adds the settings components to the global class registry, after the interface classes, then
 * adds a "settings" shot to the shot list. The shot's callback runs against the application it is
 * handed: it starts from a switch, climbs to the UIScreen that holds it and shows that screen. It
 * answers true once Show has been called, and false when the scene, the switch or the screen is
 * not found.
 */
#include "presentation/settings/SettingsClasses.h"

#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShotScreens.h"
#include "platform/ui/UiClasses.h"
#include "presentation/UIScreen.h"
#include "presentation/settings/MuteBtn.h"
#include "presentation/settings/Setting.h"
#include "presentation/settings/SettingBtn.h"
#include "presentation/settings/SettingToggle.h"
#include "presentation/settings/SettingToggleImpl.h"
#include "presentation/settings/SliderManager.h"
#include "presentation/settings/ToggleManager.h"

namespace bistro::presentation {

void RegisterSettingsClasses() {
    platform::RegisterUiClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<SettingToggle>();
    r.AddComponent<SettingToggleImpl_Music>();
    r.AddComponent<SettingToggleImpl_SFX>();
    r.AddComponent<SettingToggleImpl_Vibration>();
    r.AddComponent<ToggleManager>();
    r.AddComponent<SliderManager>();
    r.AddComponent<SettingBtn>();
    r.AddComponent<MuteBtn>();
    r.AddComponent<Setting>();

    platform::ShotScreens::Global().Add(
        {"settings", "the settings screen: music, sound and vibration switches, ad privacy",
         [](platform::Application& app) {
             const platform::Scene* world = app.activeScene();
             // Build index 0 and negative indices are refused, so the shot needs an active scene
             // at index 1 or above.
             if (!world || app.BuildIndexOf(world->name()) <= 0) return false;
             // The screen is the one its switches sit on.
             auto* toggle = app.FindObjectOfType<SettingToggle>(true);
             auto* screen =
                 toggle ? toggle->sceneObject().GetComponentInParent<UIScreen>(true) : nullptr;
             // Covers both a scene with no switch and a switch with no UIScreen above it.
             if (!screen) return false;
             screen->Show();
             return true;
         },
         // Just before the picture: the autoplayer's finger would press its buttons.
         0.1f, nullptr});
}

}  // namespace bistro::presentation
