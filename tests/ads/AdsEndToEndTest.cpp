// Every ad path through the shipped game, headless: the real manager, engines and loading
// screen over the house network in each of its settings, on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobEngine.h"
#include "ads/AdsLoadingScreenManager.h"
#include "ads/AdsManager.h"
#include "characters/input/DragInput.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/AssetDatabase.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/sdk/Toast.h"
#include "services/remote/AdEngineRemote.h"
#include "support/StepUntil.h"
#include "support/World1Boot.h"

namespace ads_end_to_end_test {

using namespace bistro;
using namespace bistro::platform;
using ads::AdsManager;

namespace {

constexpr float kDt = 0.02f;

// Shared fixture: a test calls Boot itself, because each picks the network setting and consent
// service it needs, then waits for an ad, shows it and compares what was recorded. The callbacks
// handed to the manager fill answers, while the manager's own events fill rewardedRaised and
// interstitialRaised, so a test can tell the reply to a request from a reported ad.
class AdsEndToEnd : public ::testing::Test {
protected:
    // Boots world 1 with the house network set as `mode` names it.
    void Boot(const char* mode, std::unique_ptr<ConsentService> consent = nullptr) {
        auto network = std::make_unique<HouseAdNetwork>(app, HouseAdSettings::Parse(mode), false);
        // The raw pointer is taken before ownership moves to the app; house and toast are usable
        // only while the app holds those services.
        house = network.get();
        AdNetwork::Set(app, std::move(network));
        auto t = std::make_unique<RecordingToast>();
        toast = t.get();
        Toast::Set(app, std::move(t));
        if (consent) ConsentService::Set(app, std::move(consent));
        // Network, toast and consent go in before the boot, so the game's start already finds
        // them; the events are connected after it, once the manager exists.
        ASSERT_TRUE(test::BootWorld1(app));
        ASSERT_NE(AdsManager::Instance(), nullptr);
        rewardedEvents = AdsManager::RewardedAdCompleted().Connect(
            [this](bool ok) { rewardedRaised.push_back(ok); });
        interstitialEvents =
            AdsManager::InterstitialAdFinished().Connect([this] { ++interstitialRaised; });
    }

    // Steps frames until `done` holds, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return test::StepUntil(app, done, seconds, kDt);
    }
    void Step(float seconds) {
        StepUntil([] { return false; }, seconds);
    }

    std::vector<bool> answers;
    std::vector<bool> rewardedRaised;
    int interstitialRaised = 0;
    // Members are destroyed in reverse order: the event connections go first, then the app, and
    // the lists above last, so what the callbacks write to outlasts the app.
    Application app{test::ShippedDataConfig()};
    HouseAdNetwork* house = nullptr;
    RecordingToast* toast = nullptr;
    EventConnection rewardedEvents, interstitialEvents;

    // Each call makes a fresh callback that appends to the same list, so the order of entries is
    // the order of replies.
    std::function<void(bool)> Answer() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    static bool RewardedReady() { return AdsManager::Instance()->IsRewardedAdReady(); }
    static bool InterstitialReady() { return AdsManager::Instance()->IsInterstitialAdReady(); }
};

// Asks twice in a row: the second request is refused with false while the first runs to its end
// and answers true. Hence the list reads false, true, although the true belongs to the earlier
// request.
TEST_F(AdsEndToEnd, ACompletedRewardedAdRewardsExactlyOnceAndARepeatedRequestIsAnswered) {
    Boot("fill");
    ASSERT_TRUE(StepUntil(RewardedReady, 10));
    AdsManager::ShowRewardedAd(Answer());
    AdsManager::ShowRewardedAd(Answer());
    // The repeat is answered at once, as not shown, and leaves the ad on screen alone.
    ASSERT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(house->FullScreen().has_value());
    EXPECT_TRUE(ads::AdsLoadingScreenManager::Instance()->isShowing());
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // Only the shown ad raises the event. The refused repeat raises none, unlike a request made
    // with no ad ready, which raises false.
    EXPECT_EQ(rewardedRaised, std::vector<bool>{true});
    EXPECT_EQ(AdsManager::ViewedRewardedAdCount(), 1);
    // The count is also kept in the preferences, not only in memory.
    EXPECT_EQ(app.prefs().GetInt("rewardedAdCount"), 1);
    EXPECT_EQ(house->showCount(AdFormat::Rewarded), 1);
    EXPECT_FALSE(ads::AdsLoadingScreenManager::Instance()->isShowing());
    // The engine loads the next one, and a second ad counts again.
    ASSERT_TRUE(StepUntil(RewardedReady, 10));
    AdsManager::ShowRewardedAd(Answer());
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(AdsManager::ViewedRewardedAdCount(), 2);
}

TEST_F(AdsEndToEnd, ARewardedAdClosedEarlyRewardsNothing) {
    Boot("fill");
    ASSERT_TRUE(StepUntil(RewardedReady, 10));
    AdsManager::ShowRewardedAd(Answer());
    Step(2);
    ASSERT_TRUE(house->Close());
    // Runs past the ad's full length to prove that no late reward follows the early close.
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rewardedRaised, std::vector<bool>{false});
    EXPECT_EQ(AdsManager::ViewedRewardedAdCount(), 0);
    EXPECT_FALSE(AdsManager::Instance()->isShowingRewardedAd());
}

// With no ad to show, the caller hears false at once, the loading screen waits out its
// time-out and the toast says that no ad came.
class NoAdToShow : public AdsEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoAdToShow, TheLoadingScreenTimesOutAndTheToastShows) {
    Boot(GetParam());
    // The tests with a filling network allow 10 s for a rewarded ad, so after 12 s the lack of one
    // is the network setting's doing.
    Step(12);
    ASSERT_FALSE(RewardedReady());
    AdsManager::ShowRewardedAd(Answer());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rewardedRaised, std::vector<bool>{false});
    auto* screen = ads::AdsLoadingScreenManager::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isShowing());
    ASSERT_TRUE(screen->content);
    EXPECT_TRUE(screen->content->activeSelf());
    EXPECT_TRUE(toast->messages().empty());
    // Checks on both sides of the time-out: 0.2 s short of it the screen is still up, and 0.4 s
    // more carries the clock 0.2 s past it.
    Step(screen->timeout - 0.2f);
    EXPECT_TRUE(screen->isShowing());
    Step(0.4f);
    EXPECT_FALSE(screen->isShowing());
    EXPECT_FALSE(screen->content->activeSelf());
    ASSERT_EQ(toast->messages().size(), 1u);
    EXPECT_EQ(house->showCount(AdFormat::Rewarded), 0);
}

// Both settings must look the same to the player: no fill and a failed load end in the same reply,
// time-out and single toast.
INSTANTIATE_TEST_SUITE_P(Settings, NoAdToShow, ::testing::Values("nofill", "loadfail"));

TEST_F(AdsEndToEnd, AnInterstitialThatFailedToShowIsNotCounted) {
    Boot("showfail");
    // In this setting the ad loads and becomes ready and only its show fails, so readiness has to
    // be awaited first.
    ASSERT_TRUE(StepUntil(InterstitialReady, 12));
    AdsManager::ShowInterstitialAd(Answer());
    Step(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(interstitialRaised, 0);
    EXPECT_FALSE(AdsManager::Instance()->isShowingInterstitialAd());
    // A failed rewarded show rewards nothing either.
    ASSERT_TRUE(StepUntil(RewardedReady, 12));
    AdsManager::ShowRewardedAd(Answer());
    Step(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(AdsManager::ViewedRewardedAdCount(), 0);
}

TEST_F(AdsEndToEnd, AShownInterstitialIsReportedOnceAndARepeatIsAnswered) {
    Boot("fill");
    ASSERT_TRUE(StepUntil(InterstitialReady, 12));
    AdsManager::ShowInterstitialAd(Answer());
    AdsManager::ShowInterstitialAd(Answer());
    // Only the repeat has been answered here; the first request's true arrives when the ad, which
    // nobody closes, has run its time.
    EXPECT_EQ(answers, std::vector<bool>{false});
    Step(static_cast<float>(HouseAdNetwork::kUnattendedInterstitialSeconds) + 1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(interstitialRaised, 1);
}

TEST_F(AdsEndToEnd, ASlowNetworkHasNoAdAtFirstAndServesOneOnceLoaded) {
    Boot("slow");
    // Two seconds are too short for a slow load, so the first request finds no ad and is answered
    // false.
    Step(2);
    AdsManager::ShowRewardedAd(Answer());
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(StepUntil(RewardedReady, static_cast<float>(HouseAdNetwork::kSlowLoadSeconds) + 2));
    AdsManager::ShowRewardedAd(Answer());
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// A full-screen ad covers the game as a phone's ad covers the app: the world's clock and
// its physics stand while the ad is up, the ad runs out on the frames' own time, and the
// world goes on once it has gone.
class FullScreenAd : public AdsEndToEnd, public ::testing::WithParamInterface<AdFormat> {};

TEST_P(FullScreenAd, HoldsTheWorldsClockUntilItHasGone) {
    Boot("fill");
    const bool rewarded = GetParam() == AdFormat::Rewarded;
    ASSERT_TRUE(StepUntil(rewarded ? RewardedReady : InterstitialReady, 12));
    if (rewarded)
        AdsManager::ShowRewardedAd(Answer());
    else
        AdsManager::ShowInterstitialAd(Answer());
    app.Frame(kDt);  // the frame the ad came up in had begun with the world running
    const double time = app.time().time;
    const std::int64_t steps = app.time().physicsStepCount;
    Step(3);
    ASSERT_TRUE(house->FullScreen().has_value());
    EXPECT_TRUE(app.gameTimeHeld());
    EXPECT_EQ(app.time().time, time);
    EXPECT_EQ(app.time().deltaTime, 0.0f);
    EXPECT_EQ(app.time().physicsStepCount, steps);
    ASSERT_TRUE(StepUntil([this] { return !house->FullScreen(); }, 12));
    Step(1);
    EXPECT_FALSE(app.gameTimeHeld());
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Of all the stepping since the ad came up, only the last Step(1) should count on the game
    // clock; two frames of slack (0.04 s) cover the frame in which the ad went.
    EXPECT_NEAR(app.time().time, time + 1.0, 2 * kDt);
    EXPECT_GT(app.time().physicsStepCount, steps + 40);
}

INSTANTIATE_TEST_SUITE_P(Formats, FullScreenAd,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded));

// What the ad and consent services draw over the game owns the presses on it: a finger
// that goes down on them never starts the joystick.
TEST_F(AdsEndToEnd, APressOnAnAdOrTheConsentDialogIsNotTheJoysticks) {
    Boot("fill", std::make_unique<DesktopConsent>(app, true));
    auto* drag = app.FindObjectOfType<characters::DragInput>();
    ASSERT_NE(drag, nullptr);
    const glm::vec2 size = Screen::Of(app).size();
    const glm::vec2 middle = size * 0.5f;
    // Presses a point for one frame and lifts again, returning whether the joystick took the
    // press. The state is read while the finger is still down, and the frame after the lift lets
    // the release take effect before the next press.
    const auto pressAndLift = [&](glm::vec2 at) {
        Pointer::Of(app).PointerDown(Pointer::kMouse, at);
        app.Frame(kDt);
        const bool dragged = drag->IsPointerDrag();
        Pointer::Of(app).PointerUp(Pointer::kMouse, at);
        app.Frame(kDt);
        return dragged;
    };
    ASSERT_TRUE(StepUntil([this] { return ConsentService::Of(app).FormShowing(); }, 8));
    // The middle of the screen is pressed in each phase, so the same spot changes owner: the
    // dialog, the start panel, the player, the ad and the player again.
    EXPECT_FALSE(pressAndLift(middle));
    const ConsentDialogLayout dialog(size.x, size.y);
    // Pressing the centre of the allow button also answers the dialog, which the next wait relies
    // on.
    EXPECT_FALSE(pressAndLift(
        {(dialog.allow.x0 + dialog.allow.x1) * 0.5f, (dialog.allow.y0 + dialog.allow.y1) * 0.5f}));
    ASSERT_TRUE(StepUntil([this] { return !ConsentService::Of(app).FormShowing(); }, 1));
    pressAndLift(middle);  // the tap that starts the game, on its start panel
    // Shows that this spot does start the joystick when nothing covers it; without this the false
    // results would prove little.
    EXPECT_TRUE(pressAndLift(middle));
    ASSERT_TRUE(StepUntil(InterstitialReady, 12));
    AdsManager::ShowInterstitialAd(Answer());
    app.Frame(kDt);
    EXPECT_FALSE(pressAndLift(middle));
    ASSERT_TRUE(StepUntil([this] { return !house->FullScreen(); }, 12));
    // The banner strip is the banner's; the world above it is the player's again.
    auto* engine = app.FindObjectOfType<ads::AdMobEngine>();
    ASSERT_TRUE(StepUntil([&] { return engine->BannerAdState() == ads::AdState::Ready; }, 15));
    AdsManager::ShowBannerAd();
    ASSERT_TRUE(StepUntil([this] { return house->Banner().has_value(); }, 1));
    const ScreenRect strip = HouseAdLayout(size).banner;
    EXPECT_FALSE(pressAndLift((strip.min + strip.max) * 0.5f));
    EXPECT_TRUE(pressAndLift(middle));
}

// Runs an engine alone in an otherwise empty app and notes the time at which each kind first
// leaves None. A start is recorded once, and the loop ends when the banner, the last one expected,
// has started or after 500 frames (10 s).
TEST(AdMobEngineLoadTest, AFreshEngineLoadsRewardedThenInterstitialThenBannerInTurn) {
    Application app;
    AdNetwork::Set(app, std::make_unique<HouseAdNetwork>(app, HouseAdSettings{}, false));
    SceneObject* o = app.CreateScene("t").CreateObject("Engine");
    auto* engine = o->AddComponent<ads::AdMobEngine>();
    // Index 0 is rewarded, 1 interstitial and 2 banner; empty means not started yet.
    std::optional<double> started[3];
    for (int i = 0; i < 500 && !started[2]; ++i) {
        app.Frame(kDt);
        const ads::AdState states[3] = {engine->RewardedAdState(), engine->InterstitialAdState(),
                                        engine->BannerAdState()};
        for (int k = 0; k < 3; ++k)
            if (!started[k] && states[k] != ads::AdState::None) started[k] = app.time().time;
    }
    ASSERT_TRUE(started[0] && started[1] && started[2]);
    // The tolerance of 0.03 s is one and a half frames, because a start is seen only at a frame
    // boundary.
    EXPECT_NEAR(*started[1] - *started[0], ads::AdMobEngine::kRetrySeconds, 0.03);
    EXPECT_NEAR(*started[2] - *started[1], ads::AdMobEngine::kRetrySeconds, 0.03);
}

TEST_F(AdsEndToEnd, TheRemoteListChoosesTheEnginesInItsOrder) {
    Boot("fill");
    auto* remote = app.assets().Load<services::AdEngineRemote>("AdEngineRemote");
    ASSERT_NE(remote, nullptr);
    AdsManager* m = AdsManager::Instance();
    // Mixes known names, an unknown one and a duplicate: the unknown is dropped and the duplicate
    // kept, so four names give three engines.
    remote->remoteObject.engines = {"AppLovinEngine", "Nonsense", "AdMobEngine", "AdMobEngine"};
    m->UpdateUsableEngineList();
    ASSERT_EQ(m->usableEngines().size(), 3u);
    EXPECT_STREQ(m->usableEngines()[0]->EngineName(), "AppLovinEngine");
    EXPECT_STREQ(m->usableEngines()[1]->EngineName(), "AdMobEngine");
    EXPECT_STREQ(m->usableEngines()[2]->EngineName(), "AdMobEngine");
    // The placeholder never becomes ready: the ad comes from the engine behind it.
    ASSERT_TRUE(StepUntil(RewardedReady, 10));
    AdsManager::ShowRewardedAd(Answer());
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // No engine named: every request is answered false at once.
    remote->remoteObject.engines = {};
    m->UpdateUsableEngineList();
    EXPECT_TRUE(m->usableEngines().empty());
    AdsManager::ShowRewardedAd(Answer());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(AdsEndToEnd, TheBannerStaysUpUntilHiddenAndComesBackWhenAskedAgain) {
    Boot("fill");
    auto* engine = app.FindObjectOfType<ads::AdMobEngine>();
    ASSERT_TRUE(StepUntil([&] { return engine->BannerAdState() == ads::AdState::Ready; }, 15));
    AdsManager::HideBannerAd();  // nothing shown: nothing changes
    EXPECT_EQ(engine->BannerAdState(), ads::AdState::Ready);
    AdsManager::ShowBannerAd();
    AdsManager::ShowBannerAd();
    Step(0.1f);
    EXPECT_TRUE(house->Banner().has_value());
    // The two requests above reach the network as a single show.
    EXPECT_EQ(house->showCount(AdFormat::Banner), 1);
    AdsManager::HideBannerAd();
    EXPECT_FALSE(house->Banner().has_value());
    // Hiding puts the banner back to Ready, so it can be shown again without waiting for a load;
    // that counts as a second show.
    EXPECT_EQ(engine->BannerAdState(), ads::AdState::Ready);
    AdsManager::ShowBannerAd();
    Step(0.1f);
    EXPECT_TRUE(house->Banner().has_value());
    EXPECT_EQ(house->showCount(AdFormat::Banner), 2);
}

TEST_F(AdsEndToEnd, NoAdIsRequestedBeforeConsentAndNoneAfterARefusal) {
    Boot("fill", std::make_unique<DesktopConsent>(app, true));
    // The app owns the consent service by now, so it is fetched back as its concrete type to reach
    // Choose.
    auto* consent = dynamic_cast<DesktopConsent*>(&ConsentService::Of(app));
    ASSERT_NE(consent, nullptr);
    Step(8);
    EXPECT_TRUE(consent->FormShowing());
    auto* engine = app.FindObjectOfType<ads::AdMobEngine>();
    EXPECT_FALSE(engine->initialized());
    EXPECT_EQ(engine->RewardedAdState(), ads::AdState::None);
    ASSERT_TRUE(consent->Choose(false));
    Step(8);
    EXPECT_FALSE(consent->FormShowing());
    EXPECT_EQ(app.prefs().GetString(DesktopConsent::kPrefKey), "denied");
    // Finished means answered, not granted: it is true after a refusal while the engine stays
    // uninitialized.
    EXPECT_TRUE(ads::AdMobEngine::ConsentFinished());
    EXPECT_TRUE(ads::AdMobEngine::IsShowConsentFormButtonRequired());
    EXPECT_FALSE(engine->initialized());
    EXPECT_EQ(engine->RewardedAdState(), ads::AdState::None);
    // Reopened and changed, the answer is stored; this run stays without ads.
    ads::AdMobEngine::ShowConsentForm();
    EXPECT_TRUE(consent->FormShowing());
    ASSERT_TRUE(consent->Choose(true));
    Step(4);
    EXPECT_EQ(app.prefs().GetString(DesktopConsent::kPrefKey), "granted");
    EXPECT_FALSE(engine->initialized());
}

TEST_F(AdsEndToEnd, AStoredConsentIsNotAskedAgain) {
    // The answer must be in the preferences before the next line creates the consent service and
    // starts the game.
    app.prefs().SetString(DesktopConsent::kPrefKey, "granted");
    Boot("fill", std::make_unique<DesktopConsent>(app, true));
    EXPECT_FALSE(ConsentService::Of(app).FormShowing());
    // An ad becoming ready shows that the stored answer was taken as a grant, not merely that the
    // dialog was left out.
    EXPECT_TRUE(StepUntil(RewardedReady, 10));
}

}  // namespace
}  // namespace ads_end_to_end_test
