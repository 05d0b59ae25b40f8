// The settings screen's switches as the audio and vibration code hear them: with sound
// effects switched off no effect reaches the output in any of the three ways of playing one,
// and with music switched off the music plays on silently until it is switched back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/sdk/Vibrator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioTestScene.h"
#include "presentation/VibrationManager.h"
#include "presentation/settings/SettingToggle.h"
#include "presentation/settings/SettingToggleImpl.h"

namespace settings_audio_test {

using namespace bistro;
using namespace bistro::platform;
using presentation::SettingToggle;
using VelmoAssets::Audio::AudioManager;

namespace {

// Adds a switch builder to the audio scene, so that each test can work a setting through a button
// click, as a player does, and then look at what arrived at the output.
class SettingsAudioTest : public test::AudioTestScene {
protected:
    // A switch as the settings screen lays it out, driving the implementation I.
    template <class I>
    SettingToggle* MakeSwitch() {
        SceneObject* o = scene->CreateObject("switch");
        o->AddComponent<RectTransform>();
        SceneObject* fillObject = scene->CreateObject("fill", &o->transform());
        auto* fillRect = fillObject->AddComponent<RectTransform>();
        auto* fill = fillObject->AddComponent<Image>();
        auto* icon = scene->CreateObject("icon", &o->transform())->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        // The implementation has to share the switch's object, because the switch is given no
        // reference to it. It is added first so that it is there when the switch becomes active.
        o->AddComponent<I>();
        return o->AddComponentWith<SettingToggle>([&](SettingToggle& t) {
            t.fill = Ref<Image>(fill);
            t.fillRectTransform = Ref<RectTransform>(fillRect);
            t.icon = Ref<Image>(icon);
            t.onIcon = "check";
            t.offIcon = "ring";
            t.button = Ref<Button>(button);
        });
    }
    // Counts the sounds that have reached the output, so a test can take the number as a baseline
    // and compare later counts with it.
    std::size_t Started() const { return output->sounds().size(); }
};

TEST_F(SettingsAudioTest, EffectsOffSilencesEveryEffectAndLeavesTheMusic) {
    auto& effect = Sound("Pop", AudioTypeEnum::sfx, 0.8f, halfSecond);
    auto& music = Sound("Theme", AudioTypeEnum::music, 0.5f, oneSecond);
    SceneObject* mover = scene->CreateObject("mover");
    SettingToggle* sfx = MakeSwitch<presentation::SettingToggleImpl_SFX>();
    music.Play2D();
    // The music is started before any effect, which makes it entry 0 of the output and lets every
    // later increase be put down to effects.
    const std::size_t musicOnly = Started();
    ASSERT_EQ(musicOnly, 1u);

    sfx->button->Click();
    // Stops the test here if the click did not switch effects off, since the silence checked below
    // would then mean nothing.
    ASSERT_FALSE(AudioManager::IsSFXOn());
    effect.Play2D();
    effect.PlayStatic3D(glm::vec3(1, 0, 2));
    effect.PlayFollowing3D(&mover->transform());
    // Gives an effect that starts late, in an update, the chance to show up before the count is
    // compared.
    Frames(2);
    EXPECT_EQ(Started(), musicOnly) << "no effect reached the output";
    // Both 3D ways must also leave no source behind in the manager's lists, beyond making no
    // sound.
    EXPECT_TRUE(AudioManager::Instance().staticSfxSources.empty());
    EXPECT_TRUE(AudioManager::Instance().followingSfxSources.empty());
    EXPECT_GT(output->sounds()[0].gain, 0.0f) << "the music is still heard";

    sfx->button->Click();
    effect.Play2D();
    effect.PlayStatic3D(glm::vec3(1, 0, 2));
    effect.PlayFollowing3D(&mover->transform());
    // Counted without running a frame, so each of the three calls has to start its sound at once:
    // 1 + 3 = 4.
    EXPECT_EQ(Started(), musicOnly + 3) << "all three ways play again once switched back";
}

TEST_F(SettingsAudioTest, MusicOffSilencesTheMusicUntilSwitchedBack) {
    auto& music = Sound("Theme", AudioTypeEnum::music, 0.5f, oneSecond);
    auto& effect = Sound("Pop", AudioTypeEnum::sfx, 0.8f, halfSecond);
    SettingToggle* toggle = MakeSwitch<presentation::SettingToggleImpl_Music>();
    music.Play2D();
    Frames(1);
    // The voice is kept so that the music can be looked up again after the effect has been added
    // to the output.
    const Voice theme = output->sounds()[0].voice;
    ASSERT_GT(output->Find(theme)->gain, 0.0f);

    toggle->button->Click();
    Frames(1);
    // The sound must still be found at the output with a gain of zero; a stopped source would not
    // be able to carry on when switched back.
    EXPECT_EQ(output->Find(theme)->gain, 0.0f);
    EXPECT_TRUE(AudioManager::Instance().musicSource->IsPlaying()) << "muted, not stopped";
    effect.Play2D();
    EXPECT_GT(output->last()->gain, 0.0f) << "effects are not the music";

    toggle->button->Click();
    Frames(1);
    EXPECT_GT(output->Find(theme)->gain, 0.0f);
}

TEST_F(SettingsAudioTest, TheVibrationSwitchGatesTheVibrator) {
    auto recording = std::make_unique<RecordingVibrator>();
    // Kept for the checks, because the recorder itself moves into the application on the next
    // line.
    RecordingVibrator* vibrator = recording.get();
    Vibrator::Set(app, std::move(recording));
    auto* manager =
        scene->CreateObject("vibration")->AddComponent<MonetizationTools::VibrationManager>();
    SettingToggle* toggle = MakeSwitch<presentation::SettingToggleImpl_Vibration>();
    manager->CreateOneShot(40);
    EXPECT_TRUE(vibrator->requests().empty()) << "off on a fresh installation";
    toggle->button->Click();
    Frames(1);
    manager->CreateOneShot(40);
    // Exactly one request: the call made while the switch was off was dropped and not held back
    // for later.
    EXPECT_EQ(vibrator->requests().size(), 1u);
}

}  // namespace
}  // namespace settings_audio_test
