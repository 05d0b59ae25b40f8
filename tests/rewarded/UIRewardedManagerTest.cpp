/*
 * Drives offer managers through their whole cycle on a small hand-built scene, in frames of a
 * quarter second with fixed remote timings. An offer waits its interval and is shown; ignored, it
 * is withdrawn and waits its unused interval, and taken, it runs its duration and then waits
 * again. Taking one offer also holds back those of other kinds, while managers of the same kind
 * share one wait. The ticket tests add a purse and a ticket helper, so that a press on the button
 * is paid with a ticket first and asks for an ad when there is none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "frenzy/FrenzyManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "rewarded/TicketHelper.h"
#include "rewarded/TicketUIManager.h"
#include "rewarded/UIRewardedAdIconBackgroundChanger.h"
#include "rewarded/UIRewardedBoosts.h"
#include "rewarded/UIRewardedManager.h"
#include "services/remote/RewardedRemote.h"
#include "testkit/RecordingAnalytics.h"

namespace bistro::rewarded {
namespace ui_rewarded_manager_test {
namespace {

using platform::Ref;
using platform::SceneObject;

// A second always-available kind with fixed timings, so the frenzy's offer has a neighbour.
class BoostKind final : public UIRewardedImpl {
public:
    static constexpr const char* kClassName = "BoostKind";
    // Used for the wait after a reward and for the wait after being ignored alike.
    float interval = 10.0f;
    // 0 puts no limit on the time on screen: with an interval of 10 the offer is still up at 60
    // seconds in the tests below.
    float availableDuration = 0.0f;
    int started = 0;
    int finished = 0;

    const char* TypeName() const override { return kClassName; }
    std::string AnalyticsName() const override { return "Boost"; }
    bool IsEnabled() const override { return true; }
    float AvailableDuration() const override { return availableDuration; }
    float Duration() const override { return 40.0f; }
    float Interval() const override { return interval; }
    float UnusedInterval() const override { return interval; }
    bool IsAlwaysAvailable() const override { return true; }
    void StartReward() override { ++started; }
    void FinishReward() override { ++finished; }
};

// Handles to the parts of one offer built by MakeOffer. The scene owns the objects, so the
// pointers hold no longer than the test's application.
struct Offer {
    UIRewardedManager* manager = nullptr;
    SceneObject* available = nullptr;
    SceneObject* running = nullptr;
    platform::Text* durationText = nullptr;
    platform::Text* timerText = nullptr;
    platform::Image* fill = nullptr;
    platform::LayoutElement* layout = nullptr;
    bool Shown() const { return manager->IsAvailableAndShown(); }
};

class UIRewardedManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;  // exact in binary, so timers add up exactly

    UIRewardedManagerTest() {
        analytics.Install(app);
        remote = &app.assets().Create<services::RewardedRemote>("Rewarded");
        // The tests' numbers come from these timings: a frenzy offer waits 60 seconds, stays up
        // for 20, waits 120 if ignored and runs for 90 if taken, and taking another kind's offer
        // keeps it away for at least 30. The object is read while the game runs, so a test can
        // change it midway.
        auto& r = remote->remoteObject;
        r.uiAdGlobalCooldown = 30;
        r.frenzyEnabled = true;
        r.frenzyInterval = 60;
        r.frenzyAvailableDuration = 20;
        r.frenzyUnusedInterval = 120;
        r.frenzyDuration = 90;
        frenzy = scene.CreateObject("Frenzy")->AddComponent<frenzy::FrenzyManager>();
    }

    template <class Kind>
    Offer MakeOffer(const std::string& name, const std::function<void(Kind&)>& setup = {}) {
        // The offer is a root with two children, one for the available state and one for the
        // running state. The kind, the layout element and the manager sit on the root itself,
        // which stays active while the children are switched on and off.
        Offer o;
        SceneObject* root = scene.CreateObject(name);
        o.available = scene.CreateObject(name + "Button");
        o.available->transform().SetParent(&root->transform(), false);
        auto* button = o.available->AddComponent<platform::Button>();
        o.durationText = o.available->AddComponent<platform::Text>();
        o.running = scene.CreateObject(name + "Running");
        o.running->transform().SetParent(&root->transform(), false);
        o.timerText = o.running->AddComponent<platform::Text>();
        o.fill = o.running->AddComponent<platform::Image>();
        // The kind goes onto the root before the manager, which is given no reference to it and
        // has to find it there. The setup callback runs after the remote is set, so it can
        // override it; an empty callback must be skipped, because calling an empty std::function
        // throws.
        root->AddComponentWith<Kind>([&](Kind& k) {
            k.remote = remote;
            if (setup) setup(k);
        });
        // The manager is not handed this element either, so it too is put in place first.
        o.layout = root->AddComponent<platform::LayoutElement>();
        o.manager = root->AddComponentWith<UIRewardedManager>([&](UIRewardedManager& m) {
            m.remote = remote;
            m.adButton = Ref<platform::Button>(button);
            m.availableGroup = Ref<SceneObject>(o.available);
            m.durationText = Ref<platform::Text>(o.durationText);
            m.runningGroup = Ref<SceneObject>(o.running);
            m.runningTimerText = Ref<platform::Text>(o.timerText);
            m.fill = Ref<platform::Image>(o.fill);
        });
        return o;
    }
    Offer MakeFrenzy(const std::string& name = "FrenzyOffer") {
        // Offers made here share the fixture's one frenzy manager, so the frenzy starts whichever
        // of them is taken.
        return MakeOffer<UIRewardedImpl_Frenzy>(name, [this](UIRewardedImpl_Frenzy& k) {
            k.frenzyManager = Ref<frenzy::FrenzyManager>(frenzy);
        });
    }

    void Step(float seconds) {
        // The count is cut down to whole frames: Step(10) runs 40 of them, and a remainder under
        // 0.25 seconds is dropped.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) app.Frame(kFrame);
    }
    // Game seconds until `done` holds, frame by frame; -1 when it does not within `limit`.
    float SecondsUntil(const std::function<bool()>& done, float limit = 1000.0f) {
        // The condition is tested before the first frame, so a result of 0 means that it held
        // already. The time counts from this call, not from the start of the test.
        for (float t = 0.0f; t <= limit; t += kFrame) {
            if (done()) return t;
            app.Frame(kFrame);
        }
        return -1.0f;
    }

    // Declared before the application and so destroyed after it, which keeps the recorder alive
    // while the scene is torn down.
    test::RecordingAnalytics analytics;
    platform::Application app;
    // Made from the application, so it has to be declared after it.
    platform::Scene& scene = app.CreateScene("t");
    services::RewardedRemote* remote = nullptr;
    frenzy::FrenzyManager* frenzy = nullptr;
};

TEST_F(UIRewardedManagerTest, AnIgnoredOfferIsWithdrawnAndWaitsItsUnusedInterval) {
    Offer f = MakeFrenzy();
    app.Frame(kFrame);
    EXPECT_TRUE(f.layout->ignoreLayout) << "nothing shown takes no room";
    EXPECT_FALSE(f.available->activeSelf());

    // One frame has already run above, so 59.75 of the 60 seconds are left.
    EXPECT_FLOAT_EQ(SecondsUntil([&] { return f.Shown(); }), 60.0f - kFrame);
    EXPECT_FALSE(f.layout->ignoreLayout);
    EXPECT_NEAR(SecondsUntil([&] { return !f.Shown(); }), 20.0f, kFrame);
    // Withdrawal clears the time on screen and switches the wait from 60 to 120 seconds, so the
    // next showing is measured against the longer one.
    EXPECT_FLOAT_EQ(f.manager->AvailableTimer(), 0.0f);
    EXPECT_FLOAT_EQ(f.manager->Interval(), 120.0f);
    EXPECT_NEAR(SecondsUntil([&] { return f.Shown(); }), 120.0f, kFrame);
    EXPECT_FALSE(frenzy->IsEnabled());
}

TEST_F(UIRewardedManagerTest, TakingAnOfferWithdrawsAShownOneForTheGlobalCooldown) {
    Offer boost = MakeOffer<BoostKind>("Boost");
    Offer f = MakeFrenzy();
    // The boost came on after 10 seconds and has no time limit, so at 60 both offers are on screen
    // together.
    Step(60);
    ASSERT_TRUE(boost.Shown());
    ASSERT_TRUE(f.Shown());

    boost.manager->Apply();
    EXPECT_TRUE(boost.manager->IsRunning());
    EXPECT_FALSE(boost.Shown());
    EXPECT_TRUE(boost.running->activeSelf());
    EXPECT_FALSE(f.Shown()) << "withdrawn at once";
    // The wait is set back, not restarted: at 30 of 60 seconds, just the 30 of the global cooldown
    // remain.
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), 60.0f - 30.0f);
    EXPECT_NEAR(SecondsUntil([&] { return f.Shown(); }), 30.0f, kFrame);
}

TEST_F(UIRewardedManagerTest, AWaitingOfferIsPushedBackOnlyWhenItWouldComeSooner) {
    Offer boost = MakeOffer<BoostKind>("Boost", [](BoostKind& k) { k.interval = 5.0f; });
    Offer f = MakeFrenzy();
    Step(5);
    ASSERT_TRUE(boost.Shown());
    boost.manager->Apply();
    // The push-back takes the lower of the present wait and 60 - 30. At 5 seconds the offer is
    // still 55 away, so moving it to 30 would bring it forward.
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), 5.0f) << "60 - 30 is later than where it is";
    Step(40);
    EXPECT_FALSE(boost.manager->IsRunning()) << "the boost ran its 40 seconds";
    EXPECT_EQ(static_cast<BoostKind*>(boost.manager->Impl())->finished, 1);
    // The boost waits its 5 seconds again after running, while the frenzy's wait went on all
    // along: 5 + 40 + 5 = 50. That is past 30, so this time the boost does push it back.
    Step(5);
    ASSERT_TRUE(boost.Shown());
    ASSERT_FALSE(f.Shown());
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), 50.0f);
    boost.manager->Apply();
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), 30.0f);
}

TEST_F(UIRewardedManagerTest, AWithdrawnOfferKeepsItsTimeOnScreen) {
    Offer boost = MakeOffer<BoostKind>("Boost");
    Offer f = MakeFrenzy();
    Step(60);
    ASSERT_TRUE(f.Shown());
    Step(15);
    // About 15 of the 20 seconds on screen are used up. The withdrawal must not reset them, so the
    // offer comes back for the 5 that are left.
    const float onScreen = f.manager->AvailableTimer();
    EXPECT_NEAR(onScreen, 15.0f, kFrame);
    boost.manager->Apply();
    EXPECT_FLOAT_EQ(f.manager->AvailableTimer(), onScreen);
    // Above 0 rules out two failures at once: 0 would mean that the offer was never withdrawn, and
    // -1 that it did not come back.
    ASSERT_GT(SecondsUntil([&] { return f.Shown(); }), 0.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !f.Shown(); }), 20.0f - onScreen, kFrame);
}

TEST_F(UIRewardedManagerTest, ADisabledKindStopsItsTimersWhereTheyAre) {
    Offer f = MakeFrenzy();
    Step(30);
    const float waited = f.manager->IntervalTimer();
    // The wait stands at 30 of 60, so the 200 seconds that follow would bring the offer on if its
    // timer still ran. Once enabled again it needs just the other 30.
    remote->remoteObject.frenzyEnabled = false;
    Step(200);
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), waited);
    EXPECT_FALSE(f.Shown());
    remote->remoteObject.frenzyEnabled = true;
    EXPECT_NEAR(SecondsUntil([&] { return f.Shown(); }), 60.0f - waited, kFrame);
}

TEST_F(UIRewardedManagerTest, ATakenFrenzyRunsItsDurationWithACountdown) {
    Offer f = MakeFrenzy();
    Step(60);
    ASSERT_TRUE(f.Shown());
    EXPECT_EQ(f.durationText->text, "2 mins") << "90 s is 1.5 minutes, rounded to 2";
    f.manager->Apply();
    EXPECT_TRUE(frenzy->IsEnabled());
    EXPECT_EQ(f.timerText->text, "01:30");
    EXPECT_FLOAT_EQ(f.fill->fillAmount(), 1.0f);
    // Half of the 90 seconds: the countdown and the fill both show what is left, not what has
    // passed.
    Step(45);
    EXPECT_EQ(f.timerText->text, "00:45");
    EXPECT_FLOAT_EQ(f.fill->fillAmount(), 0.5f);
    // The two steps add up to exactly 90 seconds, with no spare frame, so the reward has to end in
    // the frame that reaches its duration.
    Step(45);
    EXPECT_FALSE(f.manager->IsRunning());
    EXPECT_FALSE(frenzy->IsEnabled());
    EXPECT_FALSE(f.running->activeSelf());
    EXPECT_TRUE(f.layout->ignoreLayout);
    EXPECT_FLOAT_EQ(f.manager->Interval(), 60.0f) << "a taken offer waits its interval again";
}

TEST(UIRewardedManagerTexts, DurationsInWholeMinutesAndCountdownsNeverShowSixtySeconds) {
    // Halves go to the even minute: 1.5 and 2.5 both give 2, and 0.5 gives 0.
    const std::vector<std::pair<float, const char*>> durations = {
        {90.0f, "2 mins"}, {150.0f, "2 mins"}, {30.0f, "0 mins"}, {60.0f, "1 mins"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(UIRewardedManager::DurationText(seconds), text) << seconds;
    // Rounding to whole seconds comes before the split into minutes, so 59.6 becomes 60 and reads
    // 01:00, not 00:60. Halves go to the even second here too, 0.5 to 0 and 1.5 to 2. A time just
    // below zero reads 00:00, and 3600 seconds stay 60 minutes, as there is no hours part.
    const std::vector<std::pair<float, const char*>> countdowns = {
        {90.0f, "01:30"}, {59.6f, "01:00"}, {119.5f, "02:00"}, {0.5f, "00:00"},
        {1.5f, "00:02"},  {65.0f, "01:05"}, {-0.1f, "00:00"},  {3599.7f, "60:00"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(UIRewardedManager::RunningText(seconds), text) << seconds;
}

TEST_F(UIRewardedManagerTest, OffersOfOneKindShareOneWaitAdvancedOncePerFrame) {
    Offer a = MakeFrenzy("FrenzyA");
    Offer b = MakeFrenzy("FrenzyB");
    Step(10);
    // Two managers run in each frame, so a wait advanced by both of them would read 20 here.
    EXPECT_FLOAT_EQ(a.manager->IntervalTimer(), 10.0f);
    EXPECT_FLOAT_EQ(b.manager->IntervalTimer(), 10.0f);
    Step(50);
    ASSERT_TRUE(a.Shown());
    ASSERT_TRUE(b.Shown());

    // Taken in the frame in which the other layout's manager already advanced the wait:
    // the restart still counts.
    b.manager->Apply();
    EXPECT_FLOAT_EQ(a.manager->IntervalTimer(), 0.0f);
    EXPECT_FALSE(a.Shown()) << "the same offer on the other layout is taken as well";
    // The restarted wait moves by a single frame, although both managers run in it again.
    app.Frame(kFrame);
    EXPECT_FLOAT_EQ(a.manager->IntervalTimer(), kFrame);
}

TEST_F(UIRewardedManagerTest, APushBackInTheFrameOfAnAdvanceIsKept) {
    Offer boost = MakeOffer<BoostKind>("Boost");
    Offer f = MakeFrenzy();
    Offer f2 = MakeFrenzy("FrenzyOnAnotherLayout");
    Step(60);
    ASSERT_TRUE(boost.Shown());
    ASSERT_TRUE(f.Shown());
    // The last frame has already advanced the wait shared by the two frenzy offers. The push-back
    // comes after that and must still be written, and it must hide the offer on both layouts.
    boost.manager->Apply();
    EXPECT_FLOAT_EQ(f.manager->IntervalTimer(), 30.0f);
    EXPECT_FALSE(f2.Shown());
}

// Adds a purse and a running ticket helper to the offers' scene. The purse starts empty, so a test
// that wants the ticket path has to put a ticket in first.
class TicketOfferTest : public UIRewardedManagerTest {
protected:
    TicketOfferTest() {
        ticket = &app.assets().Create<economy::ResourceInfo_Generic>("Ticket");
        ticket->id = "ticket";
        ticket->icon = "icon_ticket";
        auto* slot = &app.assets().Create<economy::ScriptableResourceManager>("Purse");
        purse = scene.CreateObject("Purse")->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        // The slot is filled before the helper is made, and the frame below lets the helper start
        // before a test uses it.
        slot->SetManager(purse);
        scene.CreateObject("Tickets")->AddComponentWith<TicketHelper>([&](TicketHelper& t) {
            t.scriptableResourceManager = slot;
            t.ticket = ticket;
        });
        app.Frame(kFrame);
    }
    economy::ResourceInfo_Generic* ticket = nullptr;
    economy::ResourceManager* purse = nullptr;
};

TEST_F(TicketOfferTest, ATicketAppliesTheOfferWithoutAnAdOrAnalytics) {
    Offer f = MakeFrenzy();
    Step(60);
    ASSERT_TRUE(f.Shown());
    purse->AddResource(ticket, 1, true);
    // Calls recorded while the offer waited and came on are dropped, so what is checked below
    // comes from the button press.
    analytics.calls.clear();

    f.manager->OnAdButton();
    EXPECT_TRUE(f.manager->IsRunning());
    EXPECT_TRUE(frenzy->IsEnabled());
    EXPECT_EQ(purse->GetResourceCount(ticket), 0);
    EXPECT_EQ(TicketHelper::UsedTicketCount(), 1);
    // The message is evaluated when the check fails and not otherwise, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(analytics.calls.empty()) << analytics.calls.front();
}

TEST_F(TicketOfferTest, WithoutATicketTheAdIsRequestedAndAFailedAdGrantsNothing) {
    Offer f = MakeFrenzy();
    Step(60);
    ASSERT_TRUE(f.Shown());
    analytics.calls.clear();

    f.manager->OnAdButton();  // no ad manager in this scene: the ad is answered as not shown
    EXPECT_FALSE(f.manager->IsRunning());
    EXPECT_TRUE(f.Shown()) << "the offer stays until its time is up";
    EXPECT_FALSE(frenzy->IsEnabled());
    ASSERT_FALSE(analytics.calls.empty());
    // Joined into one text, so that a single search covers the recorded calls and a failure prints
    // them in full.
    const std::string all = [&] {
        std::string s;
        for (const std::string& c : analytics.calls) s += c + "\n";
        return s;
    }();
    EXPECT_NE(all.find("RewardedAd:Frenzy:Requested"), std::string::npos) << all;
    EXPECT_EQ(all.find("Claimed"), std::string::npos) << all;
}

TEST_F(TicketOfferTest, TheLastTicketSpentSwapsEveryTicketIconBackToTheAdSign) {
    purse->AddResource(ticket, 1, true);
    std::vector<platform::Image*> icons;
    for (const char* name : {"SignA", "SignB"}) {
        SceneObject* o = scene.CreateObject(name);
        auto* image = o->AddComponent<platform::Image>();
        o->AddComponentWith<TicketUIManager>([&](TicketUIManager& t) {
            t.targetImage = Ref<platform::Image>(image);
            t.ticket = ticket;
            t.adSprite = "icon_ad";
        });
        icons.push_back(image);
    }
    app.Frame(kFrame);
    for (platform::Image* i : icons) EXPECT_EQ(i->sprite, "icon_ticket");
    // No frame runs between the spend and the checks, so both signs must change while the ticket
    // is being spent, not at their next update.
    ASSERT_TRUE(TicketHelper::TryUseTicket());
    EXPECT_FALSE(TicketHelper::IsAvailable());
    for (platform::Image* i : icons) EXPECT_EQ(i->sprite, "icon_ad");
}

TEST_F(TicketOfferTest, TheTicketButtonStaysHiddenUntilTheFirstTicketIsSpent) {
    SceneObject* button = scene.CreateObject("TicketButton");
    button->AddComponent<TicketButtonActiveManager>();
    // The component hides its button as soon as it is added, without waiting for a frame.
    EXPECT_FALSE(button->activeSelf());
    purse->AddResource(ticket, 2, true);
    ASSERT_TRUE(TicketHelper::TryUseTicket());
    EXPECT_TRUE(button->activeSelf());
    // Hidden by hand, as other code might do; the second spend must not bring the button back.
    button->SetActive(false);
    ASSERT_TRUE(TicketHelper::TryUseTicket());
    EXPECT_FALSE(button->activeSelf()) << "it shows itself once, then leaves it to others";

    // The number of used tickets is already above 0, so a button made now shows at once and needs
    // no new spend.
    SceneObject* later = scene.CreateObject("LaterTicketButton");
    later->AddComponent<TicketButtonActiveManager>();
    EXPECT_TRUE(later->activeSelf()) << "a ticket was spent on this installation before";
}

TEST_F(UIRewardedManagerTest, TheBackgroundChangerLightsTheBackingOfTheOffersTicketSign) {
    Offer f = MakeFrenzy();
    SceneObject* backing = scene.CreateObject("Backing");
    // The chain is offer button, backing, sign. The changer is given none of these objects: from
    // the manager it has to find the ticket sign, and the image to repaint is the one on the
    // sign's parent.
    backing->transform().SetParent(&f.available->transform(), false);
    auto* backingImage = backing->AddComponent<platform::Image>();
    SceneObject* sign = scene.CreateObject("Sign");
    sign->transform().SetParent(&backing->transform(), false);
    sign->AddComponent<TicketUIManager>();
    auto* changer =
        scene.CreateObject("Changer")->AddComponentWith<UIRewardedAdIconBackgroundChanger>(
            [](UIRewardedAdIconBackgroundChanger& c) {
                c.defaultBackground = "circle";
                c.highlightedBackground = "star";
            });
    // After this frame the frenzy offer is still in its 60 second wait, so its button and what
    // hangs below it are inactive.
    app.Frame(kFrame);
    ASSERT_FALSE(f.available->activeInHierarchy()) << "the sign is found while hidden too";
    changer->SetHighlighted(f.manager);
    EXPECT_EQ(backingImage->sprite, "star");
    changer->SetDefault(f.manager);
    EXPECT_EQ(backingImage->sprite, "circle");
    // Without a manager the call does nothing, and the backing keeps the sprite it had.
    changer->SetHighlighted(nullptr);
    EXPECT_EQ(backingImage->sprite, "circle");
}

}  // namespace
}  // namespace ui_rewarded_manager_test
}  // namespace bistro::rewarded
