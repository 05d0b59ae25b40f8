/*
 * Follows a single settings object through its life: defaults, the copy cached in preferences, and
 * the remote document. Activate puts a parameter's text in the service, UpdateDataFromFirebase
 * merges it into the current values, and success marks the object fetched, stores the whole
 * payload and raises Fetched. LoadData runs the same kind of merge from the cache but leaves the
 * fetched mark unset. A failure on either path leaves the values as they were and logs one error.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "services/RemoteTestSupport.h"
#include "services/remote/IdleIncomeRemote.h"
#include "services/remote/RemoteConfigData.h"

namespace remote_config_data_test {

using namespace bistro::services;
using bistro::platform::LogLevel;
using bistro::platform::ScopedLogCapture;

namespace {

class RemoteConfigDataTest : public test::RemoteFixture {};

TEST_F(RemoteConfigDataTest, TheCachedCopyLivesUnderRemoteAndTheParameterNameExactly) {
    // The key is "remote" joined directly to the parameter name, with its case and underscore
    // kept. Changing this form would orphan the copies players already have stored.
    EXPECT_EQ(interstitial->PreferenceKey(), "remoteInterstitial_Config");
    interstitial->SaveData();
    EXPECT_EQ(app.prefs().GetString("remoteInterstitial_Config"),
              R"({"startDelay":120.0,"interval":90.0,"countdown":3})");
}

TEST_F(RemoteConfigDataTest, ADocumentNamingOneMemberChangesOnlyThatMemberAndIsCached) {
    int fetched = 0;
    auto connection = interstitial->Fetched.Connect([&] { ++fetched; });
    Activate("Interstitial_Config", R"({"interval":45})");
    ScopedLogCapture log;

    EXPECT_TRUE(interstitial->UpdateDataFromFirebase());
    EXPECT_EQ(interstitial->Interval(), 45.0f);
    EXPECT_EQ(interstitial->StartDelay(), 120.0f);
    EXPECT_EQ(interstitial->Countdown(), 3);
    EXPECT_TRUE(interstitial->IsFetched());
    EXPECT_EQ(fetched, 1);
    // The log shows the document as received, with its one member, while the stored copy below
    // holds the merged payload with all three.
    EXPECT_TRUE(
        log.Contains(LogLevel::Info,
                     R"(RemoteConfig Interstitial_Config updating with value: {"interval":45})"));
    EXPECT_EQ(app.prefs().GetString("remoteInterstitial_Config"),
              R"({"startDelay":120.0,"interval":45.0,"countdown":3})");
}

TEST_F(RemoteConfigDataTest, NullLeavesTheCurrentValue) {
    // countdown changes in the same document, so the test tells "null is skipped" apart from "a
    // document with a null is refused".
    Activate("Interstitial_Config", R"({"startDelay":null,"countdown":4})");
    EXPECT_TRUE(interstitial->UpdateDataFromFirebase());
    EXPECT_EQ(interstitial->StartDelay(), 120.0f);
    EXPECT_EQ(interstitial->Countdown(), 4);
}

TEST_F(RemoteConfigDataTest, AFailedUpdateChangesNothingAndLogsOneError) {
    // The cases fail at different stages: no parameter, text that is not JSON, JSON that is not an
    // object, and members of the wrong kind. In the fourth, the valid interval of 30 comes before
    // the bad startDelay, so an interval still at 90 shows that values are not applied one by one.
    const struct {
        const char* document;  // nullptr: the parameter is missing
        bool triedToApply;     // the "updating" line comes only once the text parsed
    } cases[] = {
        {nullptr, false},
        {"not json", false},
        {R"([1,2])", false},
        {R"({"interval":30,"startDelay":"soon"})", true},
        {R"({"countdown":2.5})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document ? c.document : "(missing)");
        if (c.document) {
            Activate("Interstitial_Config", c.document);
        } else {
            service->RemoveParameter("Interstitial_Config");
            // Activating an unrelated parameter makes the removal take effect, so the service has
            // active values but none under this name.
            Activate("other", "{}");
        }
        int fetched = 0;
        auto connection = interstitial->Fetched.Connect([&] { ++fetched; });
        ScopedLogCapture log;

        EXPECT_FALSE(interstitial->UpdateDataFromFirebase());
        // Each case relies on the ones before it having changed nothing, because the same object
        // is used throughout the loop.
        EXPECT_EQ(interstitial->Interval(), 90.0f);
        EXPECT_EQ(interstitial->StartDelay(), 120.0f);
        EXPECT_EQ(interstitial->Countdown(), 3);
        EXPECT_FALSE(interstitial->IsFetched());
        EXPECT_EQ(fetched, 0);
        EXPECT_FALSE(app.prefs().HasKey("remoteInterstitial_Config"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "RemoteConfig Interstitial_Config update failed! error message:"));
        // The detail follows the colon directly. The line above matches either form, so this one
        // pins the missing space.
        EXPECT_FALSE(log.Contains("update failed! error message: "));
        EXPECT_EQ(log.Contains("updating with value"), c.triedToApply);
    }
}

TEST_F(RemoteConfigDataTest, AFailingListenerLeavesTheUpdateInEffectAndCached) {
    // The exception must not escape UpdateDataFromFirebase or undo its work. It becomes an error
    // line, while the return value, the fetched mark and the cached copy are those of a normal
    // success.
    auto connection =
        interstitial->Fetched.Connect([] { throw std::runtime_error("listener broke"); });
    Activate("Interstitial_Config", R"({"interval":30})");
    ScopedLogCapture log;

    EXPECT_TRUE(interstitial->UpdateDataFromFirebase());
    EXPECT_TRUE(interstitial->IsFetched());
    EXPECT_EQ(interstitial->Interval(), 30.0f);
    EXPECT_EQ(app.prefs().GetString("remoteInterstitial_Config"),
              R"({"startDelay":120.0,"interval":30.0,"countdown":3})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener broke"));
}

TEST_F(RemoteConfigDataTest, LoadingMergesTheCacheSoMembersAnOlderCacheLacksKeepTheirDefaults) {
    // This cache has no interval or countdown, so they stay at 90 and 3, and it has a retired
    // member that the payload no longer declares, which is ignored without failing the load.
    app.prefs().SetString("remoteInterstitial_Config", R"({"startDelay":10.0,"retired":1})");
    interstitial->LoadData();
    EXPECT_EQ(interstitial->StartDelay(), 10.0f);
    EXPECT_EQ(interstitial->Interval(), 90.0f);
    EXPECT_EQ(interstitial->Countdown(), 3);
    EXPECT_FALSE(interstitial->IsFetched());
}

TEST_F(RemoteConfigDataTest, AnUnreadableCacheIsLoggedAndIgnored) {
    // The three caches are cut off text, a member of the wrong kind, and valid JSON that is not an
    // object. Each must leave startDelay at 120, so one bad stored copy cannot keep the game from
    // starting with its defaults.
    for (const char* cached : {R"({"startDelay":)", R"({"startDelay":"x"})", R"("text")"}) {
        SCOPED_TRACE(cached);
        app.prefs().SetString("remoteInterstitial_Config", cached);
        ScopedLogCapture log;
        interstitial->LoadData();
        EXPECT_EQ(interstitial->StartDelay(), 120.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, "RemoteConfig Interstitial_Config loading data failed with error:"));
        EXPECT_FALSE(log.Contains("loading data failed with error: "));
    }
}

TEST_F(RemoteConfigDataTest, ARemoteArrayReplacesTheCachedOneWhole) {
    // The cached list is longer than the remote one on purpose. Merging by position would give
    // [7,8,30,40,50] and leave GetPrice(3) at 40, whereas replacing the list makes index 3 fall
    // outside it and return -1.
    app.prefs().SetString("remoteworldTrigger", R"({"prices":[10,20,30,40,50]})");
    trigger->LoadData();
    EXPECT_EQ(trigger->GetPrice(3), 40);

    Activate("worldTrigger", R"({"prices":[7,8]})");
    EXPECT_TRUE(trigger->UpdateDataFromFirebase());
    EXPECT_EQ(trigger->GetPrice(0), 7);
    EXPECT_EQ(trigger->GetPrice(1), 8);
    EXPECT_EQ(trigger->GetPrice(3), -1);
    EXPECT_EQ(app.prefs().GetString("remoteworldTrigger"), R"({"prices":[7,8]})");
}

TEST_F(RemoteConfigDataTest, ListAccessorsGiveTheirFallbackOutsideTheList) {
    trigger->remoteObject.prices = {100, 200};
    auto& idle = app.assets().Create<IdleIncomeRemote>("IdleIncomeRemote");
    idle.remoteObject.incomes = {500, 1500, 4000};

    // The two accessors count differently. GetPrice takes a zero-based index and falls back to -1,
    // while GetMaxIncomeAmount takes a world number starting at 1 and falls back to 0, so world 3
    // reads the third entry, 4000, and world 0 is outside the list.
    const std::pair<int, int> prices[] = {{-1, -1}, {0, 100}, {1, 200}, {2, -1}};
    for (auto [index, price] : prices) EXPECT_EQ(trigger->GetPrice(index), price) << index;
    const std::pair<int, int> incomes[] = {{-1, 0}, {0, 0}, {1, 500}, {3, 4000}, {4, 0}};
    for (auto [world, income] : incomes) EXPECT_EQ(idle.GetMaxIncomeAmount(world), income) << world;
}

TEST_F(RemoteConfigDataTest, ToDictionaryMapsEveryMemberToItsValue) {
    // The values compare exactly as doubles because 5.0 and 1.5 have exact float forms. A default
    // such as 0.1 would not match its double literal.
    auto d = speed->ToDictionary();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at("defaultSpeed"), 5.0);
    EXPECT_EQ(d.at("multiplier"), 1.5);
}

}  // namespace

}  // namespace remote_config_data_test
