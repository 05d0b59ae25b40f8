#pragma once
// The gear-style settings panel: a gear that opens and closes it (the animations
// "Setting_Open" and "Setting_Close") and two switches of its own, stored as 1 or 0 under
// "Vibrate" and "Sound" (on by default). Those two are kept as they always were: nothing
// else in the game reads them; the audio and vibration code obey the settings screen's
// switches ("MusicOn", "SFXOn", "VibrationOn").
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace bistro::presentation {

class Setting final : public platform::Component {
public:
    static constexpr const char* kClassName = "Setting";
    static constexpr const char* kVibrateKey = "Vibrate";
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kOpenAnimation = "Setting_Open";
    static constexpr const char* kCloseAnimation = "Setting_Close";

    platform::Ref<platform::Image> vibrationIcon;
    platform::Ref<platform::Image> soundIcon;
    std::string vibrateOff, vibrateOn, soundOff, soundOn;  // sprite names
    platform::Ref<platform::Animator> anim;

    bool isOpen() const { return isOpen_; }
    // The panel's switches, read from the store when a panel is created.
    static bool isVibrationOn();
    static bool isSoundOn();

    void OnGearClick();
    void OnVibrateClick();
    void OnSoundClick();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("vibrationIcon", &Setting::vibrationIcon);
        b.Field("soundIcon", &Setting::soundIcon);
        b.Field("vibrateOff", &Setting::vibrateOff);
        b.Field("vibrateOn", &Setting::vibrateOn);
        b.Field("soundOff", &Setting::soundOff);
        b.Field("soundOn", &Setting::soundOn);
        b.Field("anim", &Setting::anim);
        b.Method("OnGearClick", &Setting::OnGearClick);
        b.Method("OnVibrateClick", &Setting::OnVibrateClick);
        b.Method("OnSoundClick", &Setting::OnSoundClick);
    }

private:
    void ShowIcons();

    bool isOpen_ = false;
};

}  // namespace bistro::presentation
