// The settings controls on small scenes: the animated switch's display and slide, the
// persisted toggles and sliders, the group and mute buttons and the gear panel.
#include <gtest/gtest.h>

#include <string>

#include "frame/store/PlayerPrefsX.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioPlayer.h"
#include "presentation/VibrationManager.h"
#include "presentation/settings/MuteBtn.h"
#include "presentation/settings/Setting.h"
#include "presentation/settings/SettingBtn.h"
#include "presentation/settings/SettingToggle.h"
#include "presentation/settings/SettingToggleImpl.h"
#include "presentation/settings/SliderManager.h"
#include "presentation/settings/ToggleManager.h"

namespace setting_controls_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;
using VelmoAssets::Audio::AudioManager;

namespace {

// Ten of these frames make up the 0.2 s slide of MusicSwitch.
constexpr float kFrame = 0.02f;

class SettingControlsTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }

    // A music switch under `parent` (nullptr: at the root), sliding over 0.2 s linearly.
    SettingToggle* MusicSwitch(SceneObject* parent = nullptr) {
        // A null parent has no transform to take, so null is passed on to create the object at the
        // root.
        SceneObject* o = scene.CreateObject("switch", parent ? &parent->transform() : nullptr);
        SceneObject* fillObject = scene.CreateObject("fill", &o->transform());
        fillRect = fillObject->AddComponent<RectTransform>();
        auto* fill = fillObject->AddComponent<Image>();
        auto* icon = scene.CreateObject("icon", &o->transform())->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        // Goes on the same object and ahead of the switch, which gets no reference to it and shows
        // the stored state as soon as it is added.
        o->AddComponent<SettingToggleImpl_Music>();
        return o->AddComponentWith<SettingToggle>([&](SettingToggle& t) {
            t.fill = Ref<Image>(fill);
            t.fillRectTransform = Ref<RectTransform>(fillRect);
            t.icon = Ref<Image>(icon);
            t.onIcon = "on";
            t.offIcon = "off";
            t.button = Ref<Button>(button);
            t.duration = 0.2f;
            t.curve = AnimationCurve::Linear(0, 0, 1, 1);
        });
    }

    Application app;
    Scene& scene = app.CreateScene("t");
    // Set by MusicSwitch to the fill it has just made, so after a second call it refers to the
    // newer switch.
    RectTransform* fillRect = nullptr;
};

// No frame is run in this test, so both displays checked here must come from enabling itself and
// not from a later update.
TEST_F(SettingControlsTest, EnablingShowsTheStoredStateAtOnce) {
    SceneObject* screen = scene.CreateObject("screen");
    SettingToggle* toggle = MusicSwitch(screen);
    EXPECT_EQ(toggle->icon->sprite, "on");
    EXPECT_TRUE(toggle->fill->enabled());
    EXPECT_EQ(fillRect->anchorMax, SettingToggle::kOnAnchorMax);

    screen->SetActive(false);
    // Changed while the switch is inactive, so the switch can only pick it up by reading the state
    // again when the screen is enabled.
    AudioManager::SetIsMusicOn(false);  // switched off elsewhere
    screen->SetActive(true);
    EXPECT_EQ(toggle->icon->sprite, "off");
    EXPECT_FALSE(toggle->fill->enabled());
    EXPECT_EQ(fillRect->anchorMax, SettingToggle::kOffAnchorMax) << "half width, no slide";
}

TEST_F(SettingControlsTest, AClickFlipsTheSwitchAndSlidesTheFillAlongTheCurve) {
    SettingToggle* toggle = MusicSwitch();
    Frames(1);
    toggle->button->Click();
    EXPECT_FALSE(AudioManager::IsMusicOn());
    EXPECT_EQ(toggle->icon->sprite, "off") << "the icon changes at once";
    // The right edge travels from 1 to 0.5, so half way along a linear curve it stands at 1 - 0.5
    // x 0.5 = 0.75. One frame moves it by 0.05, so the tolerance of 0.03 does not cover a whole
    // frame too many or too few.
    Frames(5);  // 0.1 s of 0.2 s
    EXPECT_NEAR(fillRect->anchorMax.x, 0.75f, 0.03f);
    EXPECT_EQ(fillRect->anchorMax.y, 1.0f);
    // Eleven frames make 0.22 s, just past the end of the slide, where the edge must rest exactly
    // on its target.
    Frames(6);
    EXPECT_EQ(fillRect->anchorMax, SettingToggle::kOffAnchorMax);

    // A click during a slide starts from where the edge is.
    toggle->button->Click();
    // Three frames are 0.06 s, or 0.3 of the slide, which takes the edge from 0.5 to about 0.65.
    // The next click turns it back from there; a slide that began at the full width of 1 would
    // fail the check against 0.7.
    Frames(3);
    toggle->button->Click();
    // Music starts on and has been clicked three times, so it ends up off.
    EXPECT_TRUE(!AudioManager::IsMusicOn());
    EXPECT_LT(fillRect->anchorMax.x, 0.7f);
    EXPECT_GT(fillRect->anchorMax.x, 0.5f);
    Frames(12);
    EXPECT_EQ(fillRect->anchorMax, SettingToggle::kOffAnchorMax);
}

TEST_F(SettingControlsTest, APersistedToggleStartsFromTheStoreAndStoresEachChange) {
    // The stored false differs from both the toggle's own state and the manager's default, which
    // are true, so a false result can only have come from the store.
    frame::PlayerPrefsX::SetBool("showHints", false);
    SceneObject* o = scene.CreateObject("toggle");
    auto* toggle = o->AddComponentWith<Toggle>([](Toggle& t) { t.SetIsOnWithoutNotify(true); });
    std::vector<bool> heard;
    // Connected before the first frame, in which the manager applies the stored state, so that
    // this change is heard too.
    auto listening = toggle->onValueChanged.Connect([&](bool v) { heard.push_back(v); });
    auto* manager = o->AddComponentWith<ToggleManager>([&](ToggleManager& m) {
        m.key = "showHints";
        m.defaultValue = true;
        m.toggle = Ref<Toggle>(toggle);
    });
    Frames(1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard, std::vector<bool>{false}) << "its listeners hear the stored state";

    toggle->Click();
    EXPECT_TRUE(frame::PlayerPrefsX::GetBool("showHints", false));
    // Leaves the toggle off, so that going back to the default of true is a real change that has
    // to be stored.
    toggle->Click();
    manager->SetToDefaultValue();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(frame::PlayerPrefsX::GetBool("showHints", false));
}

// The preferences of a new application hold nothing under this key, so the manager falls back to
// defaultValue.
TEST_F(SettingControlsTest, AToggleWithoutAStoredStateStartsFromItsDefault) {
    SceneObject* o = scene.CreateObject("toggle");
    auto* toggle = o->AddComponent<Toggle>();
    o->AddComponentWith<ToggleManager>([&](ToggleManager& m) {
        m.key = "autoCollect";
        m.defaultValue = true;
        m.toggle = Ref<Toggle>(toggle);
    });
    Frames(1);
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(SettingControlsTest, APersistedSliderStoresItsValueAndShowsItToOneDecimal) {
    app.prefs().SetFloat("zoom", 0.5f);
    SceneObject* o = scene.CreateObject("slider");
    auto* slider = o->AddComponent<Slider>();
    auto* label = scene.CreateObject("label")->AddComponent<Text>();
    auto* manager = o->AddComponentWith<SliderManager>([&](SliderManager& m) {
        m.key = "zoom";
        m.text = Ref<Text>(label);
        m.defaultValue = 0.2f;
        // Applies to the label alone: a value of 0.5 is shown as 0.5 x 10 = "5", while the slider
        // and the store keep 0.5.
        m.displayMultiplier = 10.0f;
        m.slider = Ref<Slider>(slider);
    });
    Frames(1);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(label->text, "5");
    slider->SetValue(0.26f);
    // The store gets the value as it was set, without the label's rounding or multiplier.
    EXPECT_EQ(app.prefs().GetFloat("zoom"), 0.26f);
    EXPECT_EQ(label->text, "2.6");
    manager->SetToDefaultValue();
    EXPECT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(label->text, "2");
}

TEST(SliderManagerDisplay, RoundsToOneDecimalWithHalvesToEven) {
    struct Case {
        float value, multiplier;
        const char* shown;
    };
    // The ties are exact in binary, so they really test the rounding rule: 0.125 x 2 = 0.25 goes
    // down to 0.2, 0.375 x 2 = 0.75 goes up to 0.8 and -0.25 becomes -0.2, each ending in an even
    // digit. A whole number such as 100 is shown without a decimal part.
    for (const Case& c : {Case{0.26f, 10, "2.6"}, Case{0.25f, 10, "2.5"}, Case{0.125f, 2, "0.2"},
                          Case{0.375f, 2, "0.8"}, Case{1.0f, 100, "100"}, Case{-0.25f, 1, "-0.2"}})
        EXPECT_EQ(SliderManager::DisplayText(c.value, c.multiplier), c.shown)
            << c.value << " x " << c.multiplier;
}

TEST_F(SettingControlsTest, TheGroupButtonHidesItsGroupFirstAndThenFlipsIt) {
    SceneObject* group = scene.CreateObject("group");
    auto* button = scene.CreateObject("button")->AddComponentWith<SettingBtn>(
        [&](SettingBtn& b) { b.content = Ref<SceneObject>(group); });
    // The group was created active, and it is the button's first frame that hides it; the clicks
    // then flip the group's own active flag.
    Frames(1);
    EXPECT_FALSE(group->activeSelf());
    button->OnClick();
    EXPECT_TRUE(group->activeSelf());
    button->OnClick();
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(SettingControlsTest, TheMuteButtonShowsAndFlipsTheAnimationPlayersMute) {
    // Set before the button exists, so the first icon has to come from the player's state and not
    // from the button's initial one.
    AudioPlayer::SetSettingMute(true);
    auto* image = scene.CreateObject("icon")->AddComponent<Image>();
    auto* mute = scene.CreateObject("mute")->AddComponentWith<MuteBtn>([&](MuteBtn& m) {
        m.muteImage = Ref<Image>(image);
        m.muteSprite = "muted";
        m.unMuteSprite = "sounding";
    });
    Frames(1);
    EXPECT_EQ(image->sprite, "muted");
    mute->OnClick();
    EXPECT_FALSE(AudioPlayer::SettingMute());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(app.prefs().GetInt(AudioPlayer::kMuteKey, -1), 0);
    EXPECT_EQ(image->sprite, "sounding");
}

TEST_F(SettingControlsTest, TheGearPanelKeepsItsOwnSwitchesAsOneOrZero) {
    // Only the sound key is stored. The vibration key is left missing, so the checks below cover a
    // stored value and a default side by side.
    app.prefs().SetInt(Setting::kSoundKey, 0);
    SceneObject* o = scene.CreateObject("gear");
    auto& controller = app.assets().Create<AnimatorController>("Gear");
    // The states carry nothing but their names, which is enough to see which one the panel plays.
    for (const char* state : {"Idle", Setting::kOpenAnimation, Setting::kCloseAnimation}) {
        AnimatorState s;
        s.name = state;
        controller.states.push_back(s);
    }
    auto* animator =
        o->AddComponentWith<Animator>([&](Animator& a) { a.controller = &controller; });
    auto* vibration = scene.CreateObject("v")->AddComponent<Image>();
    auto* sound = scene.CreateObject("s")->AddComponent<Image>();
    auto* gear = o->AddComponentWith<Setting>([&](Setting& s) {
        s.vibrationIcon = Ref<Image>(vibration);
        s.soundIcon = Ref<Image>(sound);
        s.vibrateOn = "vOn";
        s.vibrateOff = "vOff";
        s.soundOn = "sOn";
        s.soundOff = "sOff";
        s.anim = Ref<Animator>(animator);
    });
    // No frame has run yet, so both icons must have been set while the panel was being added.
    EXPECT_TRUE(Setting::isVibrationOn()) << "on by default";
    EXPECT_FALSE(Setting::isSoundOn());
    EXPECT_EQ(vibration->sprite, "vOn");
    EXPECT_EQ(sound->sprite, "sOff");

    gear->OnVibrateClick();
    gear->OnSoundClick();
    EXPECT_EQ(app.prefs().GetInt(Setting::kVibrateKey, -1), 0);
    EXPECT_EQ(app.prefs().GetInt(Setting::kSoundKey, -1), 1);
    EXPECT_EQ(vibration->sprite, "vOff");
    EXPECT_EQ(sound->sprite, "sOn");
    // They stay the gear panel's own: the switches the game obeys are untouched.
    EXPECT_FALSE(app.prefs().HasKey(MonetizationTools::VibrationManager::kVibrationKey));
    EXPECT_FALSE(app.prefs().HasKey(AudioManager::kSfxKey));

    EXPECT_FALSE(gear->isOpen());
    gear->OnGearClick();
    EXPECT_TRUE(gear->isOpen());
    // Read straight after the click: the panel switches the animator to the new state without
    // waiting for a frame.
    EXPECT_EQ(animator->CurrentStateName(), Setting::kOpenAnimation);
    gear->OnGearClick();
    EXPECT_FALSE(gear->isOpen());
    EXPECT_EQ(animator->CurrentStateName(), Setting::kCloseAnimation);
}

}  // namespace
}  // namespace setting_controls_test
