#pragma once
// An animated on/off switch of the settings screen. Its implementation (the
// SettingToggleImpl on the same object) says which stored switch it turns; a click flips
// it. On, the icon shows onIcon, the fill is drawn and its right edge reaches the end of the
// track (anchor maximum (1, 1)); off, offIcon, no fill and the edge at the middle (0.5, 1).
// Each time the switch is enabled it shows the stored state at once; a click slides the
// edge over `duration` real seconds along `curve`.
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/settings/SettingToggleImpl.h"

namespace bistro::presentation {

class SettingToggle final : public platform::Component {
public:
    static constexpr const char* kClassName = "SettingToggle";
    static constexpr glm::vec2 kOnAnchorMax{1.0f, 1.0f};
    static constexpr glm::vec2 kOffAnchorMax{0.5f, 1.0f};

    platform::Ref<platform::Image> fill;
    platform::Ref<platform::RectTransform> fillRectTransform;
    platform::Ref<platform::Image> icon;
    std::string onIcon;   // sprite name
    std::string offIcon;  // sprite name
    platform::Ref<platform::Button> button;
    float duration = 0.2f;  // real seconds [Limit: >= 0]
    // Eases the slide: time 0..1 to blend 0..1 (clamped).
    platform::AnimationCurve curve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

    SettingToggleImpl* impl() const { return impl_.Get(); }

    void UpdateUI(bool animate);
    // The button's action: flips the switch and slides to the new state.
    void Toggle();

    void OnCreated() override;
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("fill", &SettingToggle::fill);
        b.Field("fillRectTransform", &SettingToggle::fillRectTransform);
        b.Field("icon", &SettingToggle::icon);
        b.Field("onIcon", &SettingToggle::onIcon);
        b.Field("offIcon", &SettingToggle::offIcon);
        b.Field("button", &SettingToggle::button);
        b.Field("duration", &SettingToggle::duration);
        b.Field("curve", &SettingToggle::curve);
        b.Method("Toggle", &SettingToggle::Toggle);
        b.Rule("duration", "must not be negative",
               [](const SettingToggle& t) { return t.duration >= 0.0f; });
    }

private:
    platform::Sequence Slide(glm::vec2 from, glm::vec2 to);

    platform::Ref<SettingToggleImpl> impl_;
    platform::SequenceHandle slide_;
};

}  // namespace bistro::presentation
