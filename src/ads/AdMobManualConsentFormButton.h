#pragma once
// The button that opens the ad-consent form again, so that a player can change the answer
// given at the first start. It shows its content only where the consent service asks for
// such a way back (the desktop window; not headless runs) and once this run's consent step
// has ended, checked each time it is enabled and until it shows.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace bistro::ads {

class AdMobManualConsentFormButton final : public platform::Component {
public:
    static constexpr const char* kClassName = "AdMobManualConsentFormButton";

    platform::Ref<platform::Button> button;
    platform::Ref<platform::SceneObject> content;

    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("button", &AdMobManualConsentFormButton::button);
        b.Field("content", &AdMobManualConsentFormButton::content);
        b.Rule("content", "the button needs the content it shows and hides",
               [](const AdMobManualConsentFormButton& c) { return static_cast<bool>(c.content); });
    }

private:
    void Refresh();
    void OnClick();
};

}  // namespace bistro::ads
