// The settings screen of the shipped world 1: the gear on the game-play panel opens it, its
// switches turn the stored music, sound and vibration switches, and what the player chose is
// what a fresh process on the same save shows and obeys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/ui/Button.h"
#include "presentation/AudioManager.h"
#include "presentation/StartPanel.h"
#include "presentation/UIScreen.h"
#include "presentation/VibrationManager.h"
#include "presentation/settings/SettingToggle.h"
#include "support/World1Boot.h"

namespace settings_restart_test {

using namespace bistro;
using namespace bistro::platform;
using presentation::SettingToggle;
using VelmoAssets::Audio::AudioManager;

namespace {

struct SettingsRestartTest : ::testing::Test {
    test::TempDir save;
    std::unique_ptr<Application> app;

    void Start() {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config = test::ShippedDataConfig();
        config.prefs = std::move(opened).value();
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        ASSERT_TRUE(test::BootWorld1(*app));
    }
    void Quit() {
        app->Quit();
        app.reset();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) app->Frame(0.02f);
    }

    presentation::UIScreen* SettingsScreen() const {
        SceneObject* o = app->Find("SettingsScreen");
        return o ? o->GetComponent<presentation::UIScreen>() : nullptr;
    }
    // The player taps to start, which opens the game-play panel, and taps its gear.
    void OpenSettings() {
        auto* start = app->FindObjectOfType<presentation::StartPanel>();
        ASSERT_NE(start, nullptr);
        if (start->IsActive()) start->TapToStart();
        Run(0.1f);
        SceneObject* gear = app->Find("SettingsButton");
        ASSERT_NE(gear, nullptr) << "the gear shows with the game-play panel";
        gear->GetComponent<Button>()->Click();
        ASSERT_TRUE(SettingsScreen()->IsShown());
    }
    // The switch of the row named `row` ("Music", "Sound", "Vibration").
    SettingToggle* Switch(const std::string& row) const {
        for (SettingToggle* t : app->FindObjectsOfType<SettingToggle>(true))
            if (t->transform().parent()->sceneObject().name() == row) return t;
        return nullptr;
    }
    void Tap(const std::string& row) { Switch(row)->button->Click(); }

    // The switch shows `on`: icon, fill and the fill's right edge.
    static void ExpectShows(const SettingToggle& t, bool on) {
        EXPECT_EQ(t.icon->sprite, on ? t.onIcon : t.offIcon);
        EXPECT_EQ(t.fill->enabled(), on);
        const glm::vec2 edge = on ? SettingToggle::kOnAnchorMax : SettingToggle::kOffAnchorMax;
        EXPECT_EQ(t.fillRectTransform->anchorMax, edge);
    }
};

TEST_F(SettingsRestartTest, TheSwitchesPersistAcrossARestartAndAreObeyed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    // A fresh installation: music and effects on, vibration off.
    ExpectShows(*Switch("Music"), true);
    ExpectShows(*Switch("Sound"), true);
    ExpectShows(*Switch("Vibration"), false);

    Tap("Music");
    Tap("Sound");
    Tap("Vibration");
    Run(0.5f);  // past the slide
    ExpectShows(*Switch("Music"), false);
    ExpectShows(*Switch("Sound"), false);
    ExpectShows(*Switch("Vibration"), true);
    EXPECT_TRUE(AudioManager::Instance().musicSource->mute);
    ASSERT_TRUE(app->SaveNow());
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(AudioManager::IsMusicOn());
    EXPECT_FALSE(AudioManager::IsSFXOn());
    EXPECT_TRUE(MonetizationTools::VibrationManager::IsVibrationOn());
    EXPECT_TRUE(AudioManager::Instance().musicSource->mute) << "the new music source starts muted";
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ExpectShows(*Switch("Music"), false);
    ExpectShows(*Switch("Sound"), false);
    ExpectShows(*Switch("Vibration"), true);
}

}  // namespace
}  // namespace settings_restart_test
