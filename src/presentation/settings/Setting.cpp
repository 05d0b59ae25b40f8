/*
 * Runs the gear panel. Creation loads both switches from the prefs store into state held by the
 * application, and each switch click flips that state, stores it and redraws the icons. Whether
 * the panel is open belongs to the instance and is not stored.
 */
#include "presentation/settings/Setting.h"

#include "platform/core/Application.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {
struct Statics {
    bool isVibrationOn = true;
    bool isSoundOn = true;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

bool Setting::isVibrationOn() {
    return S().isVibrationOn;
}

bool Setting::isSoundOn() {
    return S().isSoundOn;
}

void Setting::OnCreated() {
    isOpen_ = false;
    PrefsStore& prefs = app().prefs();
    // Only a stored 1 means on: a missing key falls back to 1, while 0 or another number reads as
    // off.
    S().isVibrationOn = prefs.GetInt(kVibrateKey, 1) == 1;
    S().isSoundOn = prefs.GetInt(kSoundKey, 1) == 1;
    ShowIcons();
}

void Setting::OnGearClick() {
    const bool wasOpen = isOpen_;
    isOpen_ = !isOpen_;
    // The animation follows the state before the flip; without an animator the flag still changes.
    if (Animator* a = anim.Get()) a->Play(wasOpen ? kCloseAnimation : kOpenAnimation);
}

void Setting::OnVibrateClick() {
    Statics& s = S();
    s.isVibrationOn = !s.isVibrationOn;
    app().prefs().SetInt(kVibrateKey, s.isVibrationOn ? 1 : 0);
    ShowIcons();
}

void Setting::OnSoundClick() {
    Statics& s = S();
    s.isSoundOn = !s.isSoundOn;
    app().prefs().SetInt(kSoundKey, s.isSoundOn ? 1 : 0);
    ShowIcons();
}

void Setting::ShowIcons() {
    const Statics& s = S();
    if (Image* i = vibrationIcon.Get()) i->sprite = s.isVibrationOn ? vibrateOn : vibrateOff;
    if (Image* i = soundIcon.Get()) i->sprite = s.isSoundOn ? soundOn : soundOff;
}

}  // namespace bistro::presentation
