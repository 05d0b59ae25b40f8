// The on/off toggle and the slider of the interface: what changes, what their listeners
// hear, and a slider following a press along its rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestScene.h"

namespace toggle_slider_test {

using namespace bistro::platform;

namespace {

TEST(ToggleTest, AClickFlipsItAndListenersHearEachChangeOnce) {
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* o = scene.CreateObject("toggle");
    auto* toggle = o->AddComponent<Toggle>();
    std::vector<bool> heard;
    auto c = toggle->onValueChanged.Connect([&](bool v) { heard.push_back(v); });
    toggle->Click();
    // The click has already turned it on, so setting the same value must not reach the listener.
    toggle->SetIsOn(true);  // no change
    toggle->Click();
    // Turns it on again silently: the listener's record ends with false while the toggle itself is
    // on.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isOn());

    // The group sits on the toggle's own object and still applies to it.
    o->AddComponentWith<CanvasGroup>([](CanvasGroup& g) { g.interactable = false; });
    toggle->Click();
    EXPECT_TRUE(toggle->isOn()) << "a toggle under a non-interactable group ignores clicks";
}

TEST(SliderTest, ValuesAreClampedAndOnlyChangesAreHeard) {
    Application app;
    Scene& scene = app.CreateScene("t");
    auto* fill = scene.CreateObject("fill")->AddComponent<Image>();
    // The range does not start at zero, so the fill must show the position within the range and
    // not the raw value.
    auto* slider = scene.CreateObject("slider")->AddComponentWith<Slider>([&](Slider& s) {
        s.minValue = 1.0f;
        s.maxValue = 3.0f;
        s.fill = Ref<Image>(fill);
    });
    std::vector<float> heard;
    auto c = slider->onValueChanged.Connect([&](float v) { heard.push_back(v); });
    slider->SetValue(2.5f);
    slider->SetValue(9.0f);
    // 9 was clamped to 3 before, so this is no change and stays unheard. The next value, -4, is
    // clamped to 1 and heard as 1.
    slider->SetValue(3.0f);
    slider->SetValue(-4.0f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 3.0f, 1.0f}));
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    // Skips the listeners but still moves the fill: (2 - 1) / (3 - 1) = 0.5.
    slider->SetValueWithoutNotify(2.0f);
    EXPECT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(heard.size(), 3u);
}

using ToggleSliderUiTest = bistro::test::UiTestScene;

TEST_F(ToggleSliderUiTest, APressAndADragSetTheSliderValueUnderTheFinger) {
    SceneObject* o = Rect("slider", nullptr, {100.0f, 500.0f}, {400.0f, 80.0f});
    o->AddComponent<Image>();
    auto* slider = o->AddComponent<Slider>();
    // The slider spans x 100 to 500, so the press gives (200 - 100) / 400 = 0.25 of the default
    // range.
    pointer.PointerDown(Pointer::kMouse, {200.0f, 540.0f});
    app.Frame(0.02f);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // While the pointer is held the value keeps following it: (460 - 100) / 400 = 0.9.
    pointer.PointerMove(Pointer::kMouse, {460.0f, 540.0f});
    app.Frame(0.02f);
    EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);
    // Far outside the rectangle the drag still belongs to the slider, and the value is clamped.
    pointer.PointerMove(Pointer::kMouse, {900.0f, 540.0f});
    app.Frame(0.02f);
    EXPECT_EQ(slider->value(), 1.0f) << "past the right edge is the top of the range";
    pointer.PointerUp(Pointer::kMouse, {900.0f, 540.0f});
    app.Frame(0.02f);
}

}  // namespace
}  // namespace toggle_slider_test
