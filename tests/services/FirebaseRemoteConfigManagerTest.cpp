/*
 * Checks how one manager component turns a remote fetch into updates of the settings objects in
 * its list. The helper builds the manager with two of the fixture's objects, a frame activates it
 * and loads their cached copies, Initialize starts the fetch, and a later frame delivers the
 * answer. Tests therefore step frames by hand and look at values, stored preferences and service
 * counters between the steps. The app, service and settings objects come from the shared fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/RemoteTestSupport.h"
#include "services/remote/FirebaseRemoteConfigManager.h"

namespace firebase_remote_config_manager_test {

using namespace bistro::services;
using bistro::platform::LogLevel;
using bistro::platform::ScopedLogCapture;

namespace {

class FirebaseRemoteConfigManagerTest : public test::RemoteFixture {
protected:
    FirebaseRemoteConfigManager& AddManager() {
        auto* object = app.CreateScene("t").CreateObject("Firebase");
        // The list is filled inside the setup callback rather than after AddComponentWith returns,
        // so it belongs to the component's setup and is in place well before the first frame.
        return *object->AddComponentWith<FirebaseRemoteConfigManager>(
            [&](FirebaseRemoteConfigManager& m) {
                m.remoteConfigDatas = {interstitial, speed};
            });
    }
};

TEST_F(FirebaseRemoteConfigManagerTest,
       WithoutNetworkEverythingKeepsItsDefaultsAndNothingIsStored) {
    service->SetFetchSucceeds(false);
    // The service does hold a document, so an interval of 1 instead of 90 would show that a failed
    // fetch had still been applied.
    service->SetParameter("Interstitial_Config", R"({"interval":1})");
    FirebaseRemoteConfigManager& manager = AddManager();
    app.Frame(0.02f);
    ScopedLogCapture log;
    manager.Initialize();
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "FirebaseRemoteConfigManager fetching..."));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(service->activateCount(), 0);
    EXPECT_EQ(interstitial->Interval(), 90.0f);
    EXPECT_FALSE(interstitial->IsFetched());
    EXPECT_FALSE(speed->IsFetched());
    EXPECT_FALSE(app.prefs().HasKey("remoteInterstitial_Config"));
    EXPECT_FALSE(app.prefs().HasKey("remoteplayerSpeed"));
}

TEST_F(FirebaseRemoteConfigManagerTest, ReadersSeeDefaultsThenTheCacheThenTheFetchedValues) {
    app.prefs().SetString("remoteInterstitial_Config",
                          R"({"startDelay":60.0,"interval":50.0,"countdown":3})");
    // The document names only interval, which lets startDelay tell the layers apart: 120 is the
    // default, 60 the cache, and 60 must survive the fetch.
    service->SetParameter("Interstitial_Config", R"({"interval":20})");

    AddManager();  // created now; first activated at the next frame
    EXPECT_EQ(interstitial->Interval(), 90.0f);
    app.Frame(0.02f);
    EXPECT_EQ(interstitial->Interval(), 50.0f);
    EXPECT_EQ(interstitial->StartDelay(), 60.0f);
    EXPECT_FALSE(interstitial->IsFetched());

    app.FindObjectOfType<FirebaseRemoteConfigManager>()->Initialize();
    EXPECT_EQ(interstitial->Interval(), 50.0f);  // the answer comes in a later frame
    app.Frame(0.02f);
    EXPECT_EQ(interstitial->Interval(), 20.0f);
    EXPECT_EQ(interstitial->StartDelay(), 60.0f);
    EXPECT_TRUE(interstitial->IsFetched());
    EXPECT_EQ(app.prefs().GetString("remoteInterstitial_Config"),
              R"({"startDelay":60.0,"interval":20.0,"countdown":3})");
}

TEST_F(FirebaseRemoteConfigManagerTest, OneObjectsBadDocumentDoesNotStopTheOthers) {
    // The broken document belongs to the first object in the manager's list, so an update pass
    // that gave up on failure would never reach speed.
    service->SetParameter("Interstitial_Config", R"({"startDelay":"soon"})");
    service->SetParameter("playerSpeed", R"({"defaultSpeed":6.5})");
    FirebaseRemoteConfigManager& manager = AddManager();
    app.Frame(0.02f);
    ScopedLogCapture log;
    manager.Initialize();
    app.Frame(0.02f);

    EXPECT_FALSE(interstitial->IsFetched());
    EXPECT_EQ(interstitial->StartDelay(), 120.0f);
    EXPECT_TRUE(speed->IsFetched());
    EXPECT_EQ(speed->DefaultSpeed(), 6.5f);
    EXPECT_EQ(speed->Multiplier(), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, InitializeFetchesOncePerRun) {
    FirebaseRemoteConfigManager& manager = AddManager();
    // The first two calls come before any answer and the third after it, so both a pending and a
    // finished fetch must block a new one.
    manager.Initialize();
    manager.Initialize();
    app.Frame(0.02f);
    manager.Initialize();
    app.Frame(0.02f);
    EXPECT_EQ(service->fetchCount(), 1);
    EXPECT_EQ(service->activateCount(), 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, AManagerGoneBeforeTheAnswerUpdatesNothing) {
    service->SetParameter("playerSpeed", R"({"defaultSpeed":9})");
    FirebaseRemoteConfigManager& manager = AddManager();
    app.Frame(0.02f);
    manager.Initialize();
    // The object goes while the fetch is pending. The next frame would otherwise deliver
    // defaultSpeed 9, so 5 shows that the late answer has no effect.
    app.Destroy(&manager.sceneObject());
    app.Frame(0.02f);
    EXPECT_EQ(speed->DefaultSpeed(), 5.0f);
    EXPECT_FALSE(speed->IsFetched());
}

}  // namespace

}  // namespace firebase_remote_config_manager_test
