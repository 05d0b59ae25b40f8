// The engine's state machine driven notification by notification through a recording
// network, in the shipped game (whose services take the revenue events).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMobEngine.h"
#include "ads/AdsManager.h"
#include "platform/core/Application.h"
#include "support/World1Boot.h"
#include "testkit/RecordingAdNetwork.h"
#include "testkit/RecordingAnalytics.h"

namespace ad_mob_engine_test {

using namespace bistro;
using namespace bistro::platform;
using ads::AdState;

namespace {

class EngineSteps : public ::testing::Test {
protected:
    void SetUp() override {
        auto n = std::make_unique<test::RecordingAdNetwork>();
        network = n.get();
        AdNetwork::Set(app, std::move(n));
        analytics.Install(app);
        ASSERT_TRUE(test::BootWorld1(app));
        engine = app.FindObjectOfType<ads::AdMobEngine>();
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(network->FinishInitialize());
        app.Frame(0.02f);
    }
    bool Logged(const std::string& part) const {
        return std::any_of(analytics.calls.begin(), analytics.calls.end(),
                           [&](const std::string& c) { return c.find(part) != std::string::npos; });
    }

    test::RecordingAnalytics analytics;
    Application app{test::ShippedDataConfig()};
    test::RecordingAdNetwork* network = nullptr;
    ads::AdMobEngine* engine = nullptr;
    std::vector<bool> answers;
};

TEST_F(EngineSteps, ARewardedAdEndsAtItsCloseAndPaysInCurrencyUnits) {
    // The shipped engine is in test mode: the network's sample unit is asked for.
    ASSERT_FALSE(network->calls.empty());
    EXPECT_EQ(network->calls.back(),
              std::string("Load rewarded ") + ads::AdMobEngine::kTestRewardedId);
    EXPECT_EQ(engine->RewardedAdState(), AdState::Loading);
    ASSERT_TRUE(network->FinishLoad(AdFormat::Rewarded, true));
    EXPECT_EQ(engine->RewardedAdState(), AdState::Ready);
    ads::AdsManager::ShowRewardedAd([this](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(network->calls.back(), "Show rewarded");
    EXPECT_EQ(engine->RewardedAdState(), AdState::Showing);
    network->lastShow().paid({1'500'000, "EUR", 7});
    EXPECT_TRUE(Logged("ad_impression_revenue"));
    EXPECT_TRUE(Logged("1.5"));
    EXPECT_TRUE(Logged("EUR"));
    EXPECT_TRUE(Logged("Rewarded"));
    network->lastShow().rewarded();
    EXPECT_EQ(engine->RewardedAdState(), AdState::Completed);
    EXPECT_TRUE(answers.empty());  // the reward alone does not end the show
    network->lastShow().closed();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine->RewardedAdState(), AdState::None);
}

TEST_F(EngineSteps, AFailedLoadIsRetriedAfterTheRetryTime) {
    ASSERT_TRUE(network->FinishLoad(AdFormat::Rewarded, false));
    EXPECT_EQ(engine->RewardedAdState(), AdState::None);
    const auto loads = [&] {
        return std::count_if(network->calls.begin(), network->calls.end(),
                             [](const auto& c) { return c.rfind("Load rewarded", 0) == 0; });
    };
    // Every load sets all retry timers back, so the failed kind waits for the interstitial's
    // and the banner's loads, then is retried 3 s after the most recent one.
    const auto before = loads();
    for (int i = 0; i < 400 && network->calls.back().rfind("Load banner", 0) != 0; ++i)
        app.Frame(0.02f);
    ASSERT_EQ(network->calls.back().rfind("Load banner", 0), 0u);
    EXPECT_EQ(loads(), before);
    for (int i = 0; i < 140; ++i) app.Frame(0.02f);
    EXPECT_EQ(loads(), before);
    for (int i = 0; i < 20; ++i) app.Frame(0.02f);
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(EngineSteps, AnInterstitialClosedIsShownAndOneThatFailedIsNot) {
    for (int i = 0; i < 200; ++i) app.Frame(0.02f);
    ASSERT_TRUE(network->FinishLoad(AdFormat::Interstitial, true));
    ads::AdsManager::ShowInterstitialAd([this](bool ok) { answers.push_back(ok); });
    network->lastShow().failedToShow("broken");
    EXPECT_EQ(engine->InterstitialAdState(), AdState::None);
    // Reloaded once the banner's load, the latest of any kind, is the retry time old.
    for (int i = 0; i < 300; ++i) app.Frame(0.02f);
    ASSERT_TRUE(network->FinishLoad(AdFormat::Interstitial, true));
    ads::AdsManager::ShowInterstitialAd([this](bool ok) { answers.push_back(ok); });
    network->lastShow().closed();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ad_mob_engine_test
