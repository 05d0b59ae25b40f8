/*
 * Checks that start-up initialises Firebase and fetches the remote config once per run, or not at
 * all when the service is unavailable. AddServices builds the start-up object, and the frames run
 * afterwards let its managers do their work.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "services/FirebaseManager.h"
#include "services/RemoteTestSupport.h"
#include "services/remote/FirebaseRemoteConfigManager.h"

namespace firebase_manager_test {

using namespace bistro::services;

namespace {

class FirebaseManagerTest : public test::RemoteFixture {
protected:
    // The start-up manager goes last: a duplicate destroys its object as it is created.
    bistro::platform::Ref<bistro::platform::SceneObject> AddServices(
        bistro::platform::Scene& scene) {
        auto* o = scene.CreateObject("Services");
        // Taken before the managers are added, because a duplicate's object may already be going
        // away when this returns; the Ref then tests false where a raw pointer would dangle.
        bistro::platform::Ref<bistro::platform::SceneObject> ref(o);
        o->AddComponentWith<FirebaseRemoteConfigManager>(
            [&](FirebaseRemoteConfigManager& m) { m.remoteConfigDatas = {interstitial}; });
        o->AddComponent<FirebaseManager>();
        return ref;
    }
};

TEST_F(FirebaseManagerTest, AvailableServiceInitialisesItsLibrariesOnceForTheRun) {
    service->SetParameter("Interstitial_Config", R"({"interval":30})");
    AddServices(app.CreateScene("boot"));
    for (int i = 0; i < 4; ++i) app.Frame(0.02f);
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_EQ(service->fetchCount(), 1);
    EXPECT_EQ(interstitial->Interval(), 30.0f);

    // The next scene's copy of the start-up object goes away on its own.
    bistro::platform::Ref<bistro::platform::SceneObject> copy =
        AddServices(app.CreateScene("world"));
    app.Frame(0.02f);
    EXPECT_FALSE(copy);
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    // Still 1: the second scene's config manager started no fetch of its own.
    EXPECT_EQ(service->fetchCount(), 1);
}

TEST_F(FirebaseManagerTest, UnavailableServiceLeavesTheRunWithoutRemoteUpdates) {
    service->SetDependenciesAvailable(false);
    service->SetParameter("Interstitial_Config", R"({"interval":30})");
    AddServices(app.CreateScene("boot"));
    for (int i = 0; i < 4; ++i) app.Frame(0.02f);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_EQ(service->fetchCount(), 0);
    // The 30 waiting on the service is never fetched, so the default of 90 stays.
    EXPECT_EQ(interstitial->Interval(), 90.0f);
}

}  // namespace

}  // namespace firebase_manager_test
