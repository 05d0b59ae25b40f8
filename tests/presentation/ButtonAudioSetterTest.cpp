/*
 * Places buttons in different parts of the application, activates one ButtonAudioSetter, then
 * clicks each button and checks whether the audio output recorded a new sound. What matters is
 * where a button was at the setter's first activation: visible in the active scene, under an
 * inactive parent there, in the survivor scene, or not created yet. The first two must sound and
 * the other two stay silent.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "presentation/AudioManager.h"
#include "presentation/AudioTestScene.h"
#include "presentation/ButtonAudioSetter.h"

namespace button_audio_setter_test {

using namespace bistro::platform;
using bistro::presentation::ButtonAudioSetter;
using bistro::VelmoAssets::Audio::AudioManager;

namespace {

class ButtonAudioSetterTest : public bistro::test::AudioTestScene {};

TEST_F(ButtonAudioSetterTest, ButtonsOfTheActiveSceneClickWithTheSoundEvenIfInactiveThen) {
    auto& click = Sound("Click", AudioTypeEnum::sfx, 1.0f, halfSecond);
    SceneObject* canvas = scene->CreateObject("canvas");
    Button* visible = scene->CreateObject("play", &canvas->transform())->AddComponent<Button>();
    SceneObject* menu = scene->CreateObject("menu", &canvas->transform());
    Button* hidden = scene->CreateObject("close", &menu->transform())->AddComponent<Button>();
    menu->SetActive(false);
    SceneObject* kept = app.survivorScene().CreateObject("overlay");
    Button* elsewhere = kept->AddComponent<Button>();

    scene->CreateObject("audio")->AddComponentWith<ButtonAudioSetter>(
        [&](ButtonAudioSetter& s) { s.audio = &click; });
    app.Frame(kFrame);  // first activation
    Button* later = scene->CreateObject("later")->AddComponent<Button>();

    // The menu comes back only after the setter has run, so its button must have been found while
    // still inactive.
    menu->SetActive(true);
    struct Case {
        Button* button;
        bool sounds;
    };
    for (const Case& c :
         {Case{visible, true}, Case{hidden, true}, Case{elsewhere, false}, Case{later, false}}) {
        // Each click is judged by the difference it makes: the second goes from 1 to 2, the third
        // leaves 2 as it is.
        const std::size_t before = output->sounds().size();
        c.button->Click();
        EXPECT_EQ(output->sounds().size() - before, c.sounds ? 1u : 0u)
            << c.button->sceneObject().name();
    }
    EXPECT_EQ(output->last()->clip, "Half");
    EXPECT_FALSE(AudioManager::Instance().staticSfxSources.empty());
}

}  // namespace

}  // namespace button_audio_setter_test
