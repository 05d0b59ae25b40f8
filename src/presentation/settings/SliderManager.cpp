/*
 * Ties a slider to a stored float and a label: OnCreated connects OnChanged first, so the change
 * that OnFirstActivated raises by hand already fills the label and writes the store.
 */
#include "presentation/settings/SliderManager.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Application.h"

namespace bistro::presentation {

// With multiplier 1, 0.25 gives 2.5 tenths, which rounds to 2 and shows "0.2", while 0.75 gives
// 7.5, then 8, and shows "0.8".
std::string SliderManager::DisplayText(float value, float multiplier) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double tenths = std::nearbyint(static_cast<double>(multiplier * value) * 10.0);
    return fmt::format("{}", static_cast<float>(tenths / 10.0));
}

void SliderManager::OnCreated() {
    if (platform::Slider* s = slider.Get()) Listen(s->onValueChanged, &SliderManager::OnChanged);
}

void SliderManager::OnFirstActivated() {
    platform::Slider* s = slider.Get();
    if (!s) return;
    s->SetValueWithoutNotify(app().prefs().GetFloat(key, defaultValue));
    // The silent set above raises nothing, so listeners are told here, with the value the slider
    // now holds.
    s->onValueChanged.Invoke(s->value());
}

void SliderManager::OnChanged(float value) {
    app().prefs().SetFloat(key, value);
    if (platform::Text* t = text.Get()) t->SetText(DisplayText(value, displayMultiplier));
}

void SliderManager::SetToDefaultValue() {
    app().prefs().DeleteKey(key);
    if (platform::Slider* s = slider.Get()) s->SetValue(defaultValue);
}

}  // namespace bistro::presentation
