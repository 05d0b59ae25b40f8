#pragma once
// Warns the player of the coming interstitial: visible while the pacing timer is at most
// showDuration, it reads "Ad in 5", or "Ad in 1:05" from a minute up.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::platform {
class Animator;
class Text;
}  // namespace bistro::platform

namespace bistro::ads {

class InterstitialCountdown final : public platform::Component {
public:
    static constexpr const char* kClassName = "InterstitialCountdown";

    float showDuration = 5.0f;  // game seconds [Limit: >= 0]
    // Its bool parameter "Visible" shows and hides the countdown; without one, the text's
    // object is shown and hidden.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Text> text;

    bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool visible);
    bool ShouldBeVisible() const;
    // The text for whole seconds, and for a time left rounded up to whole seconds.
    static std::string TextFor(int seconds);
    void SetText(int seconds);
    void SetText(float seconds);

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("showDuration", &InterstitialCountdown::showDuration,
                platform::FieldRange{0, 3600});
        b.Field("animator", &InterstitialCountdown::animator);
        b.Field("text", &InterstitialCountdown::text);
    }

private:
    bool isVisible_ = false;
};

}  // namespace bistro::ads
