#include "ads/AdMobManualConsentFormButton.h"

#include "ads/AdMobEngine.h"

namespace bistro::ads {

void AdMobManualConsentFormButton::OnCreated() {
    if (platform::Button* b = button.Get())
        Listen(b->onClick, &AdMobManualConsentFormButton::OnClick);
}

void AdMobManualConsentFormButton::OnEnabled() {
    Refresh();
}

// The consent step ends a few frames after the start, possibly after the panel holding the
// button was enabled: until the button shows, it asks again each frame.
void AdMobManualConsentFormButton::Update() {
    if (platform::SceneObject* c = content.Get(); c && !c->activeSelf()) Refresh();
}

void AdMobManualConsentFormButton::Refresh() {
    if (platform::SceneObject* c = content.Get())
        c->SetActive(AdMobEngine::IsShowConsentFormButtonRequired());
}

void AdMobManualConsentFormButton::OnClick() {
    AdMobEngine::ShowConsentForm();
}

}  // namespace bistro::ads
