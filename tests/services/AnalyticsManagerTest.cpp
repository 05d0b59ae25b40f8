/*
 * Checks which analytics services receive an event and how its name is spelled, by comparing the
 * text lines a recorder collects. Most tests first call StartServices, which brings up the
 * Firebase components and empties the recorder; the others call the static tracking functions
 * without it. Design events fan out to several services, ad revenue goes to Firebase and
 * progression events go to GameAnalytics. Whole lists are compared, so the sending order matters
 * as much as the content.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseCrashlyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/RemoteTestSupport.h"
#include "testkit/RecordingAnalytics.h"

namespace analytics_manager_test {

using namespace bistro::services;
using bistro::platform::LogLevel;
using bistro::platform::ScopedLogCapture;
using Strings = std::vector<std::string>;

namespace {

// The four services recorded; Firebase starts as the start-up finds it (available or not).
class AnalyticsManagerTest : public test::RemoteFixture {
protected:
    // Installed before any component exists, so calls made during start-up are recorded as well;
    // StartServices has to discard them.
    AnalyticsManagerTest() { recorder.Install(app); }

    // Availability is set before the components are created, so start-up already finds the chosen
    // answer. The frames then let it run before a test sends anything.
    void StartServices(bool firebaseAvailable) {
        service->SetDependenciesAvailable(firebaseAvailable);
        auto* o = app.CreateScene("boot").CreateObject("Services");
        o->AddComponent<FirebaseCrashlyticsManager>();
        o->AddComponent<FirebaseManager>();
        for (int i = 0; i < 3; ++i) app.Frame(0.02f);
        // Drops everything recorded so far, including events a test tracked before this call, so
        // later expectations see only what follows start-up.
        recorder.calls.clear();
    }

    bistro::test::RecordingAnalytics recorder;
};

TEST_F(AnalyticsManagerTest, RewardedAdEventGoesToAllFourServicesAsTwoDesignEvents) {
    StartServices(true);
    ScopedLogCapture log;
    // One call makes two design events, first with the placement and then without it. Each goes to
    // the four services in the same order, giving 2 x 4 = 8 lines. Firebase gets underscores where
    // the others get colons.
    AnalyticsManager::TrackRewardedAdEvent("Frenzy", true);
    EXPECT_EQ(recorder.calls, (Strings{"GameAnalytics.DesignEvent RewardedAd:Frenzy:Claimed",
                                       "Kochava.SendEvent RewardedAd:Frenzy:Claimed",
                                       "AppMetrica.ReportEvent RewardedAd:Frenzy:Claimed",
                                       "Firebase.LogEvent RewardedAd_Frenzy_Claimed",
                                       "GameAnalytics.DesignEvent RewardedAd:Claimed",
                                       "Kochava.SendEvent RewardedAd:Claimed",
                                       "AppMetrica.ReportEvent RewardedAd:Claimed",
                                       "Firebase.LogEvent RewardedAd_Claimed"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tracked design event: RewardedAd:Frenzy:Claimed"));

    recorder.calls.clear();
    AnalyticsManager::TrackRewardedAdEvent("Refill", false);
    // An assertion that stops the test, because the indexing below needs all eight entries.
    // Firebase comes last in each group of four, hence indices 3 and 7.
    ASSERT_EQ(recorder.calls.size(), 8u);
    EXPECT_EQ(recorder.calls[3], "Firebase.LogEvent RewardedAd_Refill_Requested");
    EXPECT_EQ(recorder.calls[7], "Firebase.LogEvent RewardedAd_Requested");
}

TEST_F(AnalyticsManagerTest, WithoutFirebaseDesignEventsReachThreeServicesAndRevenueNone) {
    StartServices(false);
    AnalyticsManager::TrackDesignEvent("Unlocked:World2:3_pad7");
    // Leaves no line at all: without Firebase the revenue is not passed to another service
    // instead.
    AnalyticsManager::TrackAdImpressionEvent(0.02, "USD", 3, AnalyticsManager::AdType::Rewarded);
    EXPECT_EQ(recorder.calls, (Strings{"GameAnalytics.DesignEvent Unlocked:World2:3_pad7",
                                       "Kochava.SendEvent Unlocked:World2:3_pad7",
                                       "AppMetrica.ReportEvent Unlocked:World2:3_pad7"}));
}

TEST_F(AnalyticsManagerTest, AnEventBeforeFirebaseIsReadyIsNotQueuedForIt) {
    AnalyticsManager::TrackDesignEvent("InterstitialAd:Requested");
    StartServices(true);
    AnalyticsManager::TrackDesignEvent("InterstitialAd:Finished");
    // Firebase is the last service to receive a design event, so its line is at the back.
    EXPECT_EQ(recorder.calls.back(), "Firebase.LogEvent InterstitialAd_Finished");
    // Searches for the underscore spelling, which is the form Firebase receives, among the calls
    // recorded since start-up.
    for (const std::string& c : recorder.calls)
        EXPECT_EQ(c.find("InterstitialAd_Requested"), std::string::npos);
}

TEST_F(AnalyticsManagerTest, AdRevenueGoesToFirebaseAloneWithItsFourParameters) {
    StartServices(true);
    struct Case {
        double value;
        int precision;
        AnalyticsManager::AdType type;
        std::string expected;
    };
    // The precision number becomes a word: 1 gives Estimated and 3 gives Precise. Whole values
    // print without decimals, so 1.0 appears as "value=1".
    const Case cases[] = {
        {0.25, 3, AnalyticsManager::AdType::Rewarded,
         "value=0.25 currency=USD ad_format=Rewarded precision=Precise"},
        {0.5, 1, AnalyticsManager::AdType::Banner,
         "value=0.5 currency=USD ad_format=Banner precision=Estimated"},
        // Type 0 reports under its name; a precision the service does not know is Unknown.
        {1.0, 9, AnalyticsManager::AdType::Undefined,
         "value=1 currency=USD ad_format=Undefined precision=Unknown"},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        AnalyticsManager::TrackAdImpressionEvent(c.value, "USD", c.precision, c.type);
        EXPECT_EQ(recorder.calls, Strings{"Firebase.LogEvent ad_impression_revenue " + c.expected});
    }
    recorder.calls.clear();
    // This overload takes the ad format as text instead of an enum value and passes it through as
    // written; precision 2 becomes PublisherProvided.
    AnalyticsManager::TrackAdImpressionEvent(0.1, "EUR", 2, std::string_view("Interstitial"));
    EXPECT_EQ(recorder.calls, Strings{"Firebase.LogEvent ad_impression_revenue value=0.1 "
                                      "currency=EUR ad_format=Interstitial "
                                      "precision=PublisherProvided"});
}

TEST_F(AnalyticsManagerTest, ProgressionEventsGoToGameAnalyticsWithTheirLogLines) {
    using S = AnalyticsManager::ProgressionStatus;
    ScopedLogCapture log;
    // The recorded line keeps a place for each of three steps, so a lone "World1" reads
    // "World1||". The log line joins just the given steps with spaces.
    AnalyticsManager::TrackProgressionEvent(S::Start, "World1", 0);
    AnalyticsManager::TrackProgressionEvent(S::Complete, "World1", "Pad3", 40);
    // Status 7 is outside the handled values, so it is sent as 0 and logged as Undefined; the
    // event still goes out.
    AnalyticsManager::TrackProgressionEvent(static_cast<S>(7), "World1", "Pad3", "Step2", 5);
    EXPECT_EQ(recorder.calls, (Strings{"GameAnalytics.ProgressionEvent 1 World1|| 0",
                                       "GameAnalytics.ProgressionEvent 2 World1|Pad3| 40",
                                       "GameAnalytics.ProgressionEvent 0 World1|Pad3|Step2 5"}));
    EXPECT_TRUE(log.Contains("Tracked progression event: World1, status: Start ,score: 0"));
    EXPECT_TRUE(
        log.Contains("Tracked progression event: World1 Pad3, status: Complete ,score: 40"));
    EXPECT_TRUE(
        log.Contains("Tracked progression event: World1 Pad3 Step2, status: Undefined ,score: 5"));
}

TEST(AnalyticsManagerNames, StatusConversionAndFirebaseNames) {
    using S = AnalyticsManager::ProgressionStatus;
    EXPECT_EQ(AnalyticsManager::ConvertProgressionStatus(S::Undefined), 0);
    EXPECT_EQ(AnalyticsManager::ConvertProgressionStatus(S::Start), 1);
    EXPECT_EQ(AnalyticsManager::ConvertProgressionStatus(S::Fail), 3);
    // A value below the range falls back to 0 just as one above it does, so a bad cast cannot send
    // a stray number.
    EXPECT_EQ(AnalyticsManager::ConvertProgressionStatus(static_cast<S>(-1)), 0);
    EXPECT_EQ(AnalyticsManager::FirebaseName("Tutorial:World1:cook_Start"),
              "Tutorial_World1_cook_Start");
}

}  // namespace

}  // namespace analytics_manager_test
