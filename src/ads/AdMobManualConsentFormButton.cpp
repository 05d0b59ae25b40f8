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

void AdMobManualConsentFormButton::Update() {
    const platform::SceneObject* c = content.Get();
    if (c && !c->activeSelf()) Refresh();
}

void AdMobManualConsentFormButton::Refresh() {
    if (platform::SceneObject* c = content.Get())
        c->SetActive(AdMobEngine::IsShowConsentFormButtonRequired());
}

void AdMobManualConsentFormButton::OnClick() {
    AdMobEngine::ShowConsentForm();
}

}  // namespace bistro::ads
