#pragma once
// Keeps an interface slider's value in the preference store under a designer key (float)
// and shows displayMultiplier x value, to one decimal, in its label. At first activation the
// slider takes the stored value (defaultValue when none) and its listeners hear it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bistro::presentation {

class SliderManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "SliderManager";

    std::string key;
    platform::Ref<platform::Text> text;
    float defaultValue = 0.0f;
    float displayMultiplier = 1.0f;  // [Limit: none]
    platform::Ref<platform::Slider> slider;

    // What the label shows for `value`: multiplied, then rounded to one decimal with halves
    // to even ("2.6", "3").
    static std::string DisplayText(float value, float multiplier);

    void SetToDefaultValue();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("key", &SliderManager::key);
        b.Field("text", &SliderManager::text);
        b.Field("defaultValue", &SliderManager::defaultValue);
        b.Field("displayMultiplier", &SliderManager::displayMultiplier);
        b.Field("slider", &SliderManager::slider);
        b.Method("SetToDefaultValue", &SliderManager::SetToDefaultValue);
        b.Rule("key", "must not be empty", [](const SliderManager& m) { return !m.key.empty(); });
        b.Rule("slider", "must name the slider it keeps",
               [](const SliderManager& m) { return static_cast<bool>(m.slider); });
    }

private:
    void OnChanged(float value);
};

}  // namespace bistro::presentation
