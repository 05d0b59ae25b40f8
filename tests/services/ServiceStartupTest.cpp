/*
 * Checks that the outside services start once, at the right moment, and that their failures do not
 * stop the game. A recorder installed into the app notes each service call as text, and tests
 * count or compare those texts after stepping frames. The services layer starts through hooks run
 * by a scene load, while crash reports and game analytics start from components placed in a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/FirebaseCrashlyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/GamingServicesInitializer.h"
#include "services/RemoteTestSupport.h"
#include "testkit/RecordingAnalytics.h"

namespace service_startup_test {

using namespace bistro::services;
using bistro::platform::Ref;
using bistro::platform::Scene;
using bistro::platform::SceneObject;
using bistro::platform::ScopedLogCapture;

namespace {

class ServiceStartupTest : public test::RemoteFixture {
protected:
    // The recorder is installed in the constructor, after the base fixture has built the app and
    // before a test can load a scene, so no start call is missed.
    ServiceStartupTest() { recorder.Install(app); }

    // Matches the whole text including arguments, so a call recorded with false is not counted as
    // one with true.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(recorder.calls.begin(), recorder.calls.end(), call));
    }
    // A scene load runs the start hooks, once for the run.
    void LoadFirstScene() {
        // The hooks have to be added before LoadScene, since that call is what runs them. The
        // scene itself stays empty.
        AddServicesStartHooks(app);
        app.RegisterScene("boot", [](Scene&) { return bistro::platform::Status::Ok(); });
        app.LoadScene("boot");
    }

    bistro::test::RecordingAnalytics recorder;
};

TEST_F(ServiceStartupTest, ServicesLayerStartsOnceInProductionOnASurvivingObject) {
    LoadFirstScene();
    SceneObject* object = app.Find(GamingServicesInitializer::kClassName);
    ASSERT_NE(object, nullptr);
    // Being in the survivor scene keeps the object alive when later scenes replace the first one.
    EXPECT_EQ(&object->scene(), &app.survivorScene());
    app.Frame(0.02f);
    app.Frame(0.02f);
    // The comparison is with the complete list, so a second start or a call to another service in
    // these two frames would fail it.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"GamingServices.Initialize production"});
    EXPECT_TRUE(object->GetComponent<GamingServicesInitializer>()->ready());
}

TEST_F(ServiceStartupTest, AServicesLayerFailureIsLoggedAndTheGameGoesOn) {
    recorder.servicesLayerError = "no project id";
    ScopedLogCapture log;
    LoadFirstScene();
    app.Frame(0.02f);
    app.Frame(0.02f);
    EXPECT_TRUE(log.Contains(bistro::platform::LogLevel::Error, "no project id"));
    // The object still exists after the failure but never reports ready, so code that depends on
    // the services layer can tell the difference.
    EXPECT_FALSE(app.Find(GamingServicesInitializer::kClassName)
                     ->GetComponent<GamingServicesInitializer>()
                     ->ready());
}

class CrashReportStartTest : public ServiceStartupTest,
                             public ::testing::WithParamInterface<bool> {};

// Runs once with the service available and once without. Several frames pass because availability
// is not known at once, and without them a count of 0 could just mean that the answer was still to
// come.
TEST_P(CrashReportStartTest, CrashReportsAreSwitchedOnOnlyWhenTheServiceIsAvailable) {
    service->SetDependenciesAvailable(GetParam());
    auto* o = app.CreateScene("boot").CreateObject("Services");
    o->AddComponent<FirebaseCrashlyticsManager>();
    o->AddComponent<FirebaseManager>();
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    EXPECT_EQ(Count("Crashlytics.ReportUncaughtExceptionsAsFatal true"), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Availability, CrashReportStartTest, ::testing::Bool());

TEST_F(ServiceStartupTest, GameAnalyticsIsInitialisedOnceByTheFirstInstance) {
    app.CreateScene("boot").CreateObject("GA")->AddComponent<GameAnalyticsManager>();
    app.Frame(0.02f);
    // A Ref becomes empty when its object is destroyed, so it can be tested after the duplicate
    // has removed itself, where a plain pointer would dangle.
    Ref<SceneObject> copy(app.CreateScene("world").CreateObject("GA"));
    copy->AddComponent<GameAnalyticsManager>();
    app.Frame(0.02f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(GameAnalyticsManager::Initialized());
    EXPECT_EQ(Count("GameAnalytics.Initialize"), 1);
}

}  // namespace

}  // namespace service_startup_test
