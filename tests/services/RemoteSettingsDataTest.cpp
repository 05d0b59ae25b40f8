// The shipped remote settings: every class is registered, the data passes the checker and
// the defaults the game starts with are the ones the designers chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/data/DataCheck.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "services/ServicesClasses.h"
#include "services/remote/AdEngineRemote.h"
#include "services/remote/IdleIncomeRemote.h"
#include "services/remote/InterstitialRemote.h"
#include "services/remote/NetworkConnectionRemote.h"
#include "services/remote/PlayerSpeedRemote.h"
#include "services/remote/RateUsRemote.h"
#include "services/remote/RewardedRemote.h"
#include "services/remote/WorldTriggerRemote.h"

namespace remote_settings_data_test {

using namespace bistro::services;
using bistro::platform::AppConfig;
using bistro::platform::Application;

namespace {

// The settings file alone in a data folder, so that the faults of other subsystems' files
// in progress do not show.
class RemoteSettingsDataTest : public ::testing::Test {
protected:
    // Lays out a small data folder for each test. The settings file keeps its relative path under
    // assets/services because it is found by its place in the tree. The test framework builds a
    // new fixture for every test, so a file one test adds does not reach the next.
    RemoteSettingsDataTest() {
        // The data file names its classes as text, so they must be registered before the checker
        // or an Application reads it.
        RegisterServicesClasses();
        const std::filesystem::path file = "assets/services/RemoteSettings.json";
        std::filesystem::create_directories(data.path() / file.parent_path());
        std::filesystem::copy_file(std::filesystem::path(BISTRO_DATA_DIR) / file,
                                   data.path() / file);
        std::filesystem::create_directories(data.path() / "scenes");
        // An empty scene list stands in for the real one, which would refer to scenes that are not
        // in this folder.
        bistro::test::WriteBytes(data.path() / "scenes/scenes.json", R"({"scenes": []})");
    }
    // Members are built before the constructor's body runs, so the folder's path is ready for the
    // copying there.
    bistro::test::TempDir data;
};

TEST_F(RemoteSettingsDataTest, TheShippedSettingsFilePassesTheChecker) {
    const std::vector<std::string> errors = bistro::platform::CheckData(data.path());
    // Each fault is reported as its own failure instead of stopping at the first, so a broken data
    // file shows everything wrong with it in one run.
    for (const auto& e : errors) ADD_FAILURE() << e;

    // A settings object without its parameter name could never be updated or cached apart.
    bistro::test::WriteBytes(data.path() / "assets/services/Unnamed.json",
                             R"({"class": "PlayerSpeedRemote", "fields": {"remote_key": ""}})");
    // The checker runs again over the same folder, now with the extra file. Exactly one error
    // means that the unnamed object is reported once and that the shipped file still adds none.
    const std::vector<std::string> bad = bistro::platform::CheckData(data.path());
    ASSERT_EQ(bad.size(), 1u);
    // The message must give the file, the path of the field inside it and the rule broken. A
    // substring search leaves room for a folder prefix in front of the file name.
    EXPECT_NE(
        bad[0].find("Unnamed.json: /fields/remote_key: remote_key must name the remote parameter"),
        std::string::npos)
        << bad[0];
}

TEST_F(RemoteSettingsDataTest, TheShippedDefaultsAreLoadedFromData) {
    AppConfig config;
    // The folder has to be set before the config is moved into the Application, as the local
    // object should not be relied on afterwards.
    config.dataDir = data.path();
    Application app(std::move(config));
    auto& assets = app.assets();

    auto* speed = assets.Load<PlayerSpeedRemote>("PlayerSpeedRemote");
    auto* interstitial = assets.Load<InterstitialRemote>("InterstitialRemote");
    auto* rewarded = assets.Load<RewardedRemote>("RewardedRemote");
    auto* idle = assets.Load<IdleIncomeRemote>("IdleIncomeRemote");
    auto* trigger = assets.Load<WorldTriggerRemote>("WorldTriggerRemote");
    auto* engines = assets.Load<AdEngineRemote>("AdEngineRemote");
    auto* network = assets.Load<NetworkConnectionRemote>("NetworkConnectionRemote");
    auto* rateUs = assets.Load<RateUsRemote>("RateUsRemote");
    // Load gives a pointer, so a missing or misnamed object is caught here, before the checks
    // below dereference it.
    ASSERT_TRUE(speed && interstitial && rewarded && idle && trigger && engines && network &&
                rateUs);

    EXPECT_EQ(speed->DefaultSpeed(), 5.0f);
    EXPECT_EQ(speed->Multiplier(), 1.5f);
    // These shipped values differ from the 120 and 90 that the fixture's interstitial object
    // starts with in the other tests, so a change to the game's timing belongs here and in the
    // data file, not there.
    EXPECT_EQ(interstitial->StartDelay(), 300.0f);
    EXPECT_EQ(interstitial->Interval(), 240.0f);
    EXPECT_EQ(interstitial->Countdown(), 3);
    EXPECT_EQ(rewarded->RefillCount(), 5);
    EXPECT_EQ(rewarded->UnlockableCountPerSession(), 3);
    EXPECT_EQ(rewarded->IdleIncomeMultiplier(), 3.0f);
    EXPECT_TRUE(rewarded->FrenzyEnabled());
    // Only the sign is fixed, so the frenzy timing can be tuned in the data without touching this
    // test, but it cannot be zero.
    EXPECT_GT(rewarded->FrenzyInterval(), 0.0f);
    // Worlds count from 1, so this reads the second entry of the income list.
    EXPECT_EQ(idle->GetMaxIncomeAmount(2), 1500);
    // -1 is the accessor's answer for an index outside the list, which is what index 0 gets while
    // the list of prices is empty.
    EXPECT_EQ(trigger->GetPrice(0), -1);
    EXPECT_EQ(engines->Engines(), std::vector<std::string>{"AdMobEngine"});
    EXPECT_FALSE(network->Enabled());
    EXPECT_EQ(network->RequiredSessionCount(), 3);
    // Off on the desktop until a remote document turns the prompt on.
    EXPECT_FALSE(rateUs->W2_afterCookingDish2());

    // Each object has its own parameter, so no two share a cached copy.
    std::vector<std::string> keys;
    // Asking for the common base type gathers the settings objects of every class, whatever
    // payload they hold.
    for (auto* d : assets.All<RemoteConfigData<>>()) keys.push_back(d->PreferenceKey());
    // Sorting puts equal keys side by side, which adjacent_find needs in order to notice a
    // duplicate. Two objects with one key would overwrite each other's cached copy.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    // One key for each of the eight objects loaded above. A new settings object in the data means
    // raising this number as well.
    EXPECT_EQ(keys.size(), 8u);
}

TEST_F(RemoteSettingsDataTest, TheRewardedPayloadIsStoredWithAllItsMembersInDeclarationOrder) {
    // Comparing whole lists catches a missing, extra, renamed or moved member. The names are also
    // what remote documents and cached copies use, so renaming one makes values stored under the
    // old name go unread.
    const std::vector<std::string> expected = {"shelverEnabled",
                                               "shelverInterval",
                                               "shelverAvailableDuration",
                                               "porterEnabled",
                                               "porterInterval",
                                               "porterAvailableDuration",
                                               "cashEnabled",
                                               "cashInterval",
                                               "cashAvailableDuration",
                                               "atmEnabled",
                                               "atmInterval",
                                               "atmAvailableDuration",
                                               "cleanerEnabled",
                                               "cleanerInterval",
                                               "cleanerAvailableDuration",
                                               "uiAdGlobalCooldown",
                                               "playerSpeedBoostEnabled",
                                               "playerSpeedBoostAvailableDuration",
                                               "playerSpeedBoostUnusedInterval",
                                               "playerSpeedBoostDuration",
                                               "playerSpeedBoostInterval",
                                               "customerRushEnabled",
                                               "customerRushAvailableDuration",
                                               "customerRushUnusedInterval",
                                               "customerRushDuration",
                                               "customerRushInterval",
                                               "frenzyEnabled",
                                               "frenzyAvailableDuration",
                                               "frenzyUnusedInterval",
                                               "frenzyDuration",
                                               "frenzyInterval",
                                               "refillEnabled",
                                               "refillAvailableDuration",
                                               "refillUnusedInterval",
                                               "refillCount",
                                               "refillInterval",
                                               "unlockableCountPerSession",
                                               "idleIncomeEnabled",
                                               "idleIncomeMultiplier"};
    std::vector<std::string> names;
    // The document is kept in a named variable because items() refers to it. Calling items() on
    // the temporary in the loop header could leave the loop reading a destroyed object.
    const OrderedJson stored = PayloadToJson(Rewarded_RemoteData{});
    for (const auto& [name, value] : stored.items()) names.push_back(name);
    EXPECT_EQ(names, expected);

    // Every member reaches its own property.
    Rewarded_RemoteData p;
    // The numbers differ from one another, so a property that returned a neighbouring member would
    // give a visibly wrong value. They are taken from separate groups of the payload to spread the
    // check.
    p.shelverAvailableDuration = 1.0f;
    p.uiAdGlobalCooldown = 2.0f;
    p.customerRushUnusedInterval = 3.0f;
    p.refillCount = 4;
    p.idleIncomeEnabled = true;
    Application app;
    RewardedRemote& r = app.assets().Create<RewardedRemote>("RewardedRemote");
    // The payload is assigned directly, without JSON, so a failure below points to the property
    // getters and not to reading or merging.
    r.remoteObject = p;
    EXPECT_EQ(r.ShelverAvailableDuration(), 1.0f);
    EXPECT_EQ(r.UiAdGlobalCooldown(), 2.0f);
    EXPECT_EQ(r.CustomerRushUnusedInterval(), 3.0f);
    EXPECT_EQ(r.RefillCount(), 4);
    EXPECT_TRUE(r.IdleIncomeEnabled());
    // idleIncomeEnabled is the one flag set above, so this fails if the getter for one flag reads
    // another.
    EXPECT_FALSE(r.AtmEnabled());
}

}  // namespace

}  // namespace remote_settings_data_test
