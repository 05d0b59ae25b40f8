/*
 * Sends requests through VibrationManager to a recording vibrator and checks which of them arrive.
 * A request has to pass the saved on/off setting, the minimum interval, a positive duration and
 * the presence of a vibrator, and the tests hold these back in turn. Time advances only through
 * Steps, so the moment of each request is known exactly. The remaining tests cover the request
 * kind per platform level, the single instance and the VibrationProperties asset.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/Vibrator.h"
#include "presentation/VibrationManager.h"
#include "presentation/VibrationProperties.h"

namespace vibration_manager_test {

using namespace bistro::platform;
using bistro::MonetizationTools::VibrationManager;
using bistro::presentation::VibrationProperties;
using Kind = RecordingVibrator::Request::Kind;

namespace {

// Frames of 1/16 s: exact in binary, so the interval comparisons below are exact.
constexpr float kStep = 0.0625f;

class VibrationManagerTest : public ::testing::Test {
protected:
    VibrationManagerTest() {
        auto v = std::make_unique<RecordingVibrator>();
        // The raw pointer is taken before ownership moves to the application. The recorder is
        // installed before any manager is created, because a manager reads the platform when it is
        // enabled.
        vibrator = v.get();
        Vibrator::Set(app, std::move(v));
        scene = &app.CreateScene("t");
    }

    // The default interval of 0.125 s is exactly two steps. Passing 0 lets several requests
    // through at the same time.
    VibrationManager* MakeManager(float minInterval = 0.125f) {
        return scene->CreateObject("vibration")
            ->AddComponentWith<VibrationManager>(
                [&](VibrationManager& m) { m.minInterval = minInterval; });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kStep);
    }
    // Counts all recorded requests, so a cancel adds one as well.
    std::size_t Vibrations() const { return vibrator->requests().size(); }

    Application app;
    RecordingVibrator* vibrator = nullptr;
    Scene* scene = nullptr;
};

TEST_F(VibrationManagerTest, AFreshInstallDoesNotVibrateUntilSwitchedOn) {
    VibrationManager* m = MakeManager(0.0f);
    EXPECT_FALSE(VibrationManager::IsVibrationOn());
    m->CreateOneShot(30);
    EXPECT_EQ(Vibrations(), 0u);
    VibrationManager::SetIsVibrationOn(true);
    // The fallback of -1 separates a missing entry from a stored one: only a value really written
    // to the preferences can give 1.
    EXPECT_EQ(app.prefs().GetInt("VibrationOn", -1), 1);
    m->CreateOneShot(30);
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(VibrationManagerTest, ADroppedRequestDoesNotMoveTheRateWindow) {
    VibrationManager::SetIsVibrationOn(true);
    VibrationManager* m = MakeManager(0.125f);
    Steps(8);
    m->CreateOneShot(20);  // t = 0.5
    Steps(1);
    m->CreateOneShot(20);  // t = 0.5625: inside the window, dropped
    EXPECT_EQ(Vibrations(), 1u);
    // Had the dropped request moved this time to 0.5625, the next one at 0.625 would be just
    // 0.0625 later and be dropped too. Its gap of exactly 0.125 also shows that the limit itself
    // is allowed.
    EXPECT_FLOAT_EQ(m->lastVibrationTime, 0.5f);
    Steps(1);
    m->CreateOneShot(20);  // t = 0.625: 0.125 after the first, so it vibrates
    EXPECT_EQ(Vibrations(), 2u);
}

TEST_F(VibrationManagerTest, ARequestWhileSwitchedOffStillMovesTheRateWindow) {
    VibrationManager* m = MakeManager(0.125f);
    Steps(8);
    m->CreateOneShot(20);  // t = 0.5, off
    VibrationManager::SetIsVibrationOn(true);
    Steps(1);
    m->CreateOneShot(20);  // t = 0.5625: inside the window of the silent request
    EXPECT_EQ(Vibrations(), 0u);
    Steps(1);
    // At t = 0.625 this is 0.125 after the silent request, so it passes; the request dropped at
    // 0.5625 did not extend the window.
    m->CreateOneShot(20);
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(VibrationManagerTest, NewerPlatformsGetAnEffectWithAmplitudeOlderOnesADuration) {
    VibrationManager::SetIsVibrationOn(true);
    vibrator->defaultAmplitude = 180;
    struct Case {
        int apiLevel;
        Kind kind;
    };
    // Levels 26 and 25 lie on either side of the boundary, so a comparison that is off by one
    // fails in one of the cases.
    for (const Case& c : {Case{26, Kind::OneShot}, Case{25, Kind::Duration}}) {
        vibrator->apiLevel = c.apiLevel;
        VibrationManager* m = MakeManager(0.0f);  // reads the platform when enabled
        EXPECT_EQ(m->IsNewSDK(), c.apiLevel > 25);
        m->CreateOneShot(40);
        ASSERT_FALSE(vibrator->requests().empty());
        const RecordingVibrator::Request& r = vibrator->requests().back();
        EXPECT_EQ(r.kind, c.kind) << c.apiLevel;
        EXPECT_EQ(r.milliseconds, 40);
        // CreateOneShot(40) names no amplitude, so the effect must carry the device's default of
        // 180. For the plain duration kind the amplitude is not compared.
        if (c.kind == Kind::OneShot) {
            EXPECT_EQ(r.amplitude, 180);
        }
        // The manager has to go before the next pass creates its own, since a second one alongside
        // it would remove itself.
        app.Destroy(&m->sceneObject());
    }
    EXPECT_EQ(Vibrations(), 2u);
}

TEST_F(VibrationManagerTest, NothingVibratesForNoDurationOrWithoutAVibrator) {
    VibrationManager::SetIsVibrationOn(true);
    VibrationManager* m = MakeManager(0.0f);
    m->CreateOneShot(0);
    m->CreateOneShot(-5, 100);
    // Changed while the manager is already running: unlike the platform level, the presence of a
    // vibrator must be looked up again for later requests, both when it goes away and when it
    // returns.
    vibrator->hasVibrator = false;
    EXPECT_FALSE(m->HasVibrator());
    m->CreateOneShot(30, 100);
    EXPECT_EQ(Vibrations(), 0u);
    vibrator->hasVibrator = true;
    m->CreateOneShot(30, 100);
    m->Cancel();
    ASSERT_EQ(Vibrations(), 2u);
    EXPECT_EQ(vibrator->requests()[0].amplitude, 100);
    EXPECT_EQ(vibrator->requests()[1].kind, Kind::Cancel);
}

TEST_F(VibrationManagerTest, ASecondManagerRemovesItself) {
    VibrationManager* first = MakeManager();
    ScopedLogCapture log;
    SceneObject* other = scene->CreateObject("again");
    other->AddComponent<VibrationManager>();
    app.Frame(kStep);
    EXPECT_TRUE(log.Contains("There are two instances of singleton class VibrationManager!"));
    // Only the extra component is removed. Its object is still there to be asked, and the first
    // manager remains the instance.
    EXPECT_EQ(other->GetComponent<VibrationManager>(), nullptr);
    EXPECT_EQ(VibrationManager::Instance(), first);
}

TEST_F(VibrationManagerTest, VibrationPropertiesRequestTheirDuration) {
    VibrationManager::SetIsVibrationOn(true);
    VibrationProperties& payment = app.assets().Create<VibrationProperties>("Payment");
    payment.duration = 25;
    payment.Vibrate();  // no manager: nothing
    EXPECT_EQ(Vibrations(), 0u);
    MakeManager(0.0f);
    payment.Vibrate();
    ASSERT_EQ(Vibrations(), 1u);
    EXPECT_EQ(vibrator->requests()[0].milliseconds, 25);
    // The test sets only a duration on the asset, so the amplitude falls back to the platform
    // default.
    EXPECT_EQ(vibrator->requests()[0].amplitude, Vibrator::kDefaultAmplitude);
}

}  // namespace

}  // namespace vibration_manager_test
