/*
 * Checks how a pad's price is paid in steps while the player stands in its trigger, and what
 * follows: saved flags, locked and unlocked looks, events, conditions, flying coins and a
 * station's full sign. MakePurse puts a cash manager in a slot asset, MakePad builds a pad that
 * pays from that slot, and Stand alternates a stay event with a frame. Paid amounts and unlock
 * flags are saved under the pad's id, so a second pad with that id continues from them. The last
 * payment or ForceUnlock begins the appearance, and InvokeUnlocked ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../economy/EconomyFixture.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/FlyingObject.h"
#include "economy/PickupGraphics.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/store/IDProvider_String.h"
#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Log.h"
#include "progression/Condition_Unlockable.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableBasedItemHolderFullIndicatorManager.h"
#include "progression/UnlockableClasses.h"

namespace bistro::progression {
namespace unlockable_test {
namespace {

class UnlockableTest : public economy::test::EconomyTest {
protected:
    UnlockableTest() {
        RegisterUnlockableClasses();
        slot = &app.assets().Create<economy::ScriptableResourceManager>("PlayerPurse");
    }

    // A player purse holding `units` of cash (none at all for 0), past its first activation.
    economy::ResourceManager* MakePurse(int units) {
        economy::ResourceManager* m = MakeManager("player", {}, false);
        Step();
        if (units > 0) m->AddResource(cash, units, true);
        slot->SetManager(m);
        return m;
    }

    // A pad as a level lays it out: pad, locked look, unlocked content with its animator and
    // the payment trigger, all under one object.
    Unlockable* MakePad(const std::string& id, int price, float ratio, bool adOnly = false) {
        platform::SceneObject* root = scene.CreateObject("pad-" + id);
        platform::SceneObject* content = scene.CreateObject("content");
        platform::SceneObject* locked = scene.CreateObject("locked");
        platform::SceneObject* unlocked = scene.CreateObject("unlocked");
        // These members describe the latest pad only. Another MakePad call overwrites them, so
        // Stand and the look checks act on the pad made last, while events goes on collecting from
        // earlier pads too.
        lockedObject = locked;
        unlockedObject = unlocked;
        animator = unlocked->AddComponent<platform::Animator>();
        trigger = content->AddComponent<characters::PlayerTrigger>();
        auto* idp = root->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        Unlockable* u = root->AddComponentWith<Unlockable>([&](Unlockable& p) {
            p.content = platform::Ref<platform::SceneObject>(content);
            p.isAdOnly = adOnly;
            p.requiredResource = cash;
            p.price = price;
            p.priceRatioPerPayment = ratio;
            // A flat curve gives a pause of two frames whatever the number of payments: standing
            // from frame 1, payments fall on frames 1, 3, 5 and so on.
            p.timeBetweenPayments = platform::AnimationCurve::Constant(0, 100, 2 * kFrame);
            p.lockedGroup = platform::Ref<platform::SceneObject>(locked);
            p.unlockTrigger = platform::Ref<characters::PlayerTrigger>(trigger);
            p.unlockedGroup = platform::Ref<platform::Animator>(animator);
            p.idProvider = platform::Ref<frame::IDProvider>(idp);
            p.playerScriptableResourceManager = slot;
        });
        u->PreUnlocked.Add(this, &UnlockableTest::OnPreUnlocked);
        u->Unlocked.Add(this, &UnlockableTest::OnUnlocked);
        return u;
    }

    // The player standing in the trigger for `frames` frames (one stay per frame).
    void Stand(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The stay comes before the frame, so a payment is made first and its pause then
            // starts to run. A null player is enough for paying; the coin test passes a real one.
            trigger->onStay.Invoke(nullptr);
            Step();
        }
    }

    void OnPreUnlocked(Unlockable*) { events.push_back("PreUnlocked"); }
    void OnUnlocked(Unlockable*) { events.push_back("Unlocked"); }

    economy::ScriptableResourceManager* slot = nullptr;
    platform::SceneObject* lockedObject = nullptr;
    platform::SceneObject* unlockedObject = nullptr;
    platform::Animator* animator = nullptr;
    characters::PlayerTrigger* trigger = nullptr;
    std::vector<std::string> events;
};

struct StepCase {
    int price;
    float ratio;
    int step;
};

TEST_F(UnlockableTest, PaymentStepRoundsTiesToEvenAndIsAtLeastOne) {
    // price x ratio is rounded half to even, then raised to at least 1: 1.5 gives 2, 2.5 gives 2,
    // 3.5 gives 4, and 0.5 gives 0, hence 1. A step may exceed the price, as 3 does for a price of
    // 1. The product has to be rounded to float first: 0.05f lies slightly above 0.05, so in
    // double 50 x 0.05f would pass 2.5 and round to 3.
    const StepCase cases[] = {
        {100, 0.05f, 5}, {30, 0.05f, 2}, {30, 0.0833f, 2}, {50, 0.05f, 2},
        {70, 0.05f, 4},  {1, 0.5f, 1},   {1, 3.0f, 3},     {200, 0.0f, 1},
    };
    for (const StepCase& c : cases) {
        Unlockable* u = MakePad("s" + std::to_string(c.price), c.price, c.ratio);
        EXPECT_EQ(u->PaymentStep(), c.step) << c.price << " x " << c.ratio;
    }
}

TEST_F(UnlockableTest, PaysInPacedStepsUntilThePurseIsEmptyThenRestartsTheSeries) {
    economy::ResourceManager* purse = MakePurse(12);
    Unlockable* u = MakePad("grill", 100, 0.05f);
    std::vector<int> paid;
    // The step is 5. Frames 1 and 3 take 5 each and frame 5 takes the remaining 2. Later stays
    // find the purse empty, which ends the series: its flag and count are cleared while the 12
    // paid stay saved.
    for (int i = 0; i < 8; ++i) {
        Stand(1);
        paid.push_back(u->PaidPrice());
    }
    // One payment every second frame (the pause is two frames), the last one only what is left.
    EXPECT_EQ(paid, (std::vector<int>{5, 5, 10, 10, 12, 12, 12, 12}));
    EXPECT_EQ(app.prefs().GetInt("unlockable_grill", -1), 12);
    EXPECT_EQ(purse->GetResourceCount(cash), 0);
    EXPECT_FALSE(u->RecentlyPaid());
    EXPECT_EQ(u->PaidCount(), 0);
    EXPECT_EQ(u->RemainingPrice(), 88);
    EXPECT_FALSE(u->IsUnlocked());
}

TEST_F(UnlockableTest, PauseFollowsTheCurveByPaymentsMadeInTheSeries) {
    MakePurse(100);
    Unlockable* u = MakePad("fryer", 100, 0.01f);
    // No pause before the first two payments, then four frames.
    u->timeBetweenPayments = platform::AnimationCurve::Linear(1, 0, 2, 4 * kFrame);
    std::vector<int> paid;
    for (int i = 0; i < 8; ++i) {
        Stand(1);
        paid.push_back(u->PaidPrice());
    }
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 2, 2, 2, 3, 3, 3}));
}

TEST_F(UnlockableTest, LastPaymentUnlocksAndTheAppearAnimationEndsIt) {
    economy::ResourceManager* purse = MakePurse(50);
    Unlockable* u = MakePad("sink", 7, 0.5f);
    auto conn = Unlockable::StaticUnlocked().Connect(
        [&](const std::string& id) { events.push_back("StaticUnlocked " + id); });
    EXPECT_TRUE(lockedObject->activeSelf());
    EXPECT_FALSE(unlockedObject->activeSelf());

    // 7 x 0.5 = 3.5 rounds to a step of 4, paid on frame 1. On frame 3 the step is capped at the 3
    // still owed, so the purse goes from 50 to 43.
    Stand(3);  // 4, then 3 of the remaining 3
    EXPECT_EQ(purse->GetResourceCount(cash), 43);
    EXPECT_TRUE(u->IsUnlocked());
    // Once the pad is unlocked, the partial amount is removed from the preferences and two flags
    // take its place: one for the current state and one that outlasts a reset.
    EXPECT_FALSE(app.prefs().HasKey("unlockable_sink"));
    EXPECT_TRUE(frame::PlayerPrefsX::GetBool("unlockableUnlocked_sink"));
    EXPECT_TRUE(frame::PlayerPrefsX::GetBool("unlockableUnlockedOnce_sink"));
    EXPECT_FALSE(lockedObject->activeSelf());
    EXPECT_TRUE(unlockedObject->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet("Animate"));
    // The static event and PreUnlocked come with the last payment, in that order; Unlocked is
    // absent until the animation's end is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"StaticUnlocked sink", "PreUnlocked"}));

    Stand(4);  // an unlocked pad takes nothing more
    EXPECT_EQ(purse->GetResourceCount(cash), 43);

    u->InvokeUnlocked();  // what the animation's end event calls
    EXPECT_EQ(events.back(), "Unlocked");
}

TEST_F(UnlockableTest, QuitMidPaymentRestoresThePaidAmountAndContinues) {
    MakePurse(1000);
    Unlockable* first = MakePad("oven", 100, 0.05f);
    Stand(15);  // 8 payments of 5
    ASSERT_EQ(first->PaidPrice(), 40);
    app.Destroy(&first->sceneObject());
    // A frame passes so that the destroyed pad is gone before another with the same id is built.
    // Only the saved 40 is carried over, not the pause, so the new pad takes 5 on its first stay.
    Step();

    Unlockable* again = MakePad("oven", 100, 0.05f);
    EXPECT_EQ(again->RemainingPrice(), 60);
    EXPECT_FALSE(again->IsUnlocked());
    EXPECT_TRUE(lockedObject->activeSelf());
    Stand(1);
    EXPECT_EQ(again->PaidPrice(), 45);
}

// A negative saved payment would leave more than the price to pay, for good.
TEST_F(UnlockableTest, NegativeSavedPaymentCountsAsNothingPaidWithOneWarning) {
    MakePurse(1000);
    app.prefs().SetInt(Unlockable::GetPaidPriceKey("oven"), -1'000'000);
    // Capture starts before the pad is built, so a warning raised on loading is counted. The
    // amount is asked for twice, through PaidPrice and RemainingPrice, yet one warning is expected
    // in total, quoting the stored number.
    platform::ScopedLogCapture log;
    Unlockable* u = MakePad("oven", 100, 0.05f);
    EXPECT_EQ(u->PaidPrice(), 0);
    EXPECT_EQ(u->RemainingPrice(), 100);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "-1000000"));
    Stand(1);
    EXPECT_EQ(u->PaidPrice(), 5) << "payments count from zero";
}

TEST_F(UnlockableTest, AdOnlyPadNeverTakesCashNorUnlocksByPayment) {
    economy::ResourceManager* purse = MakePurse(500);
    Unlockable* u = MakePad("ads", 10, 0.5f, true);
    Stand(10);
    EXPECT_EQ(purse->GetResourceCount(cash), 500);
    EXPECT_EQ(u->PaidPrice(), 0);
    EXPECT_FALSE(u->IsUnlocked());
    EXPECT_TRUE(lockedObject->activeSelf());

    // 20 exceeds the price of 10, yet neither the state update nor HasFullyPaid may treat an
    // ad-only pad as paid. ForceUnlock still opens it.
    app.prefs().SetInt("unlockable_ads", 20);  // even a stored amount past the price
    u->UpdateUnlockState(true);
    EXPECT_FALSE(u->IsUnlocked());
    EXPECT_FALSE(u->HasFullyPaid());

    u->ForceUnlock();
    EXPECT_TRUE(u->IsUnlocked());
    EXPECT_TRUE(unlockedObject->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"PreUnlocked"}));
}

TEST_F(UnlockableTest, PadUnlockedBeforeLoadShowsItsContentWithoutAnimation) {
    Unlockable::SetIsUnlocked("table", true);
    Unlockable* u = MakePad("table", 100, 0.05f);
    Step(2);
    EXPECT_TRUE(u->IsUnlocked());
    EXPECT_TRUE(unlockedObject->activeSelf());
    EXPECT_FALSE(lockedObject->activeSelf());
    EXPECT_FALSE(animator->IsTriggerSet("Animate"));
    EXPECT_TRUE(events.empty());
}

TEST_F(UnlockableTest, NoPackOrTooLittleWithoutPartialPaymentTakesNothing) {
    economy::ResourceManager* purse = MakePurse(0);
    Unlockable* u = MakePad("bar", 10, 0.5f);
    Stand(4);
    EXPECT_EQ(u->PaidPrice(), 0);

    purse->AddResource(cash, 9, true);
    // With partial payment off, 9 cash takes nothing although the step is only 5: the purse must
    // cover the full 10. With 10 in it the price is still paid in steps, so the first stay takes
    // 5.
    Unlockable::SetPartialPaymentAllowed(false);
    Stand(4);
    EXPECT_EQ(u->PaidPrice(), 0);
    purse->AddResource(cash, 1, true);
    Stand(1);
    EXPECT_EQ(u->PaidPrice(), 5);
}

TEST_F(UnlockableTest, ResetKeepsTheUnlockedOnceFlag) {
    Unlockable::SetIsUnlocked("wok", true);
    // Resetting clears the current flag but not the once flag, so a pad built afterwards starts
    // locked with nothing paid, while a condition on the once flag stays met.
    Unlockable::ResetProgress("wok");
    EXPECT_FALSE(Unlockable::GetIsUnlocked("wok"));
    EXPECT_TRUE(Unlockable::GetUnlockedOnce("wok"));
    Unlockable* u = MakePad("wok", 100, 0.05f);
    EXPECT_EQ(u->PaidPrice(), 0);
    EXPECT_TRUE(lockedObject->activeSelf());
}

TEST_F(UnlockableTest, ConditionFollowsItsRequirementAndListensForItsOwnId) {
    using R = Condition_Unlockable::RequirementEnum;
    Unlockable::SetIsUnlocked("old", true);
    Unlockable::ResetProgress("old");  // unlocked once, not now
    struct Case {
        std::string id;
        R requirement;
        bool met;
    };
    const Case cases[] = {{"old", R::currentlyUnlocked, false},
                          {"old", R::unlockedOnce, true},
                          {"new", R::unlockedOnce, false}};
    for (const Case& c : cases) {
        platform::SceneObject* o = scene.CreateObject("cond");
        auto* idp = o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = c.id; });
        auto* cond = o->AddComponentWith<Condition_Unlockable>([&](Condition_Unlockable& k) {
            k.idProvider = platform::Ref<frame::IDProvider>(idp);
            k.requirement = c.requirement;
        });
        EXPECT_EQ(cond->ConditionMet(), c.met) << c.id;
    }

    platform::SceneObject* o = scene.CreateObject("cond");
    auto* idp = o->AddComponentWith<frame::IDProvider_String>(
        [&](frame::IDProvider_String& p) { p.id = "old"; });
    auto* cond = o->AddComponentWith<Condition_Unlockable>(
        [&](Condition_Unlockable& k) { k.idProvider = platform::Ref<frame::IDProvider>(idp); });
    int changes = 0;
    auto conn = cond->StateChanged.Connect([&] { ++changes; });
    Unlockable::SetIsUnlocked("other", true);
    EXPECT_EQ(changes, 0);
    Unlockable::SetIsUnlocked("old", true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(cond->ConditionMet());
}

TEST_F(UnlockableTest, EachPaymentFliesACoinFromAboveThePlayerCarryingTheCashModel) {
    platform::SceneObject* coinTemplate = scene.CreateObject("Coin");
    coinTemplate->SetActive(false);
    auto* flying = coinTemplate->AddComponent<economy::FlyingObject>();
    platform::SceneObject* modelTemplate = scene.CreateObject("Notes");
    modelTemplate->SetActive(false);
    // Animation is off in the model template but expected on in the carried copy, so the payment
    // has to switch it on for the copy.
    auto* model = modelTemplate->AddComponentWith<economy::PickupGraphics>(
        [](economy::PickupGraphics& g) { g.animationEnabled = false; });
    cash->graphics = platform::Ref<economy::PickupGraphics>(model);
    MakePurse(10);
    Unlockable* pad = MakePad("shelf", 100, 0.05f);
    pad->flyingObjectTemplate = platform::Ref<economy::FlyingObject>(flying);
    lockedObject->transform().SetPosition({0, 0, 5});
    platform::SceneObject* cook = scene.CreateObject("cook");
    cook->transform().SetPosition({3, 0, 0});
    auto* player = cook->AddComponent<characters::Humanoid_Player>();

    // Called directly instead of through Stand, since a frame could move the coin from its start.
    // That start is the player's position raised by 1, (3, 1, 0), and not the locked look at (0,
    // 0, 5).
    trigger->onStay.Invoke(player);
    std::vector<economy::FlyingObject*> inFlight;
    for (economy::FlyingObject* f : app.FindObjectsOfType<economy::FlyingObject>())
        if (f->IsFlying()) inFlight.push_back(f);
    ASSERT_EQ(inFlight.size(), 1u);
    const glm::vec3 at = inFlight[0]->transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    ASSERT_EQ(inFlight[0]->transform().children().size(), 1u);
    platform::Transform* carried = inFlight[0]->transform().children()[0];
    auto* graphics = carried->sceneObject().GetComponent<economy::PickupGraphics>();
    ASSERT_NE(graphics, nullptr);
    EXPECT_TRUE(graphics->animationEnabled);
    EXPECT_EQ(carried->localScale(), glm::vec3(2.0f));

    Step(20);  // long past the flight's duration
    // The coin is read again after its flight, so it must still exist then rather than being
    // destroyed on landing.
    EXPECT_FALSE(inFlight[0]->IsFlying());
}

TEST_F(UnlockableTest, FullSignStaysOffUntilTheStationsPadHasAppeared) {
    MakePurse(10);
    // A ratio of 1 makes the step equal to the price, so a single stay pays all 4.
    Unlockable* pad = MakePad("counter", 4, 1.0f);
    auto makeSign = [&] {
        platform::SceneObject* o = scene.CreateObject("sign");
        auto* indicator = o->AddComponent<items::ItemHolderFullIndicator>();
        o->AddComponentWith<progression::UnlockableBasedItemHolderFullIndicatorManager>(
            [&](progression::UnlockableBasedItemHolderFullIndicatorManager& m) {
                m.unlockable = platform::Ref<Unlockable>(pad);
            });
        return indicator;
    };
    items::ItemHolderFullIndicator* early = makeSign();
    EXPECT_FALSE(early->IsActive());

    Stand(1);  // paid in full: the content is only starting to appear
    ASSERT_TRUE(pad->IsUnlocked());
    EXPECT_FALSE(early->IsActive());
    pad->InvokeUnlocked();
    EXPECT_TRUE(early->IsActive());

    // Switching the sign off by hand shows whether the manager still reacts: a repeated Unlocked
    // event must not turn it on again.
    early->SetIsActive(false);
    pad->InvokeUnlocked();  // no longer listened to
    EXPECT_FALSE(early->IsActive());
    EXPECT_TRUE(makeSign()->IsActive());  // a pad unlocked already leaves the sign alone
}

}  // namespace
}  // namespace unlockable_test
}  // namespace bistro::progression
