// What the stations do with their cook and their parts: the oven's hand-over between the
// cook's hands, the chopping board's cancellation, the frier's hand on the pan as cooks
// change, and the pot's content.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "kitchen/stations/ChefManagerImpl_ChoppingBoard.h"
#include "kitchen/stations/ChefManagerImpl_Frier.h"
#include "kitchen/stations/ChefManagerImpl_Oven.h"
#include "kitchen/stations/ChefManagerImpl_Pot.h"
#include "kitchen/stations/StationsFixture.h"

namespace station_cook_test {

using namespace bistro;
using namespace bistro::kitchen;
using platform::AvatarIKGoal;
using platform::SceneObject;

namespace {

// Compares each axis on its own, so a failure shows which coordinate is off, with `what` naming
// the expectation.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A quaternion and its negation describe the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the limit of 1 -
// 0.00001 lets through about half a degree.
bool SameRotation(glm::quat a, glm::quat b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// The item kinds are references set up per test, so a station's recipe and the items fed to it
// share the same ItemInfo objects.
struct StationCookTest : test::StationsFixture {
    items::ItemInfo& tomato = Kind("Tomato");
    items::ItemInfo& dish = Kind("Dish");
};

// Follows one ingredient through the bake: into the carried holder, over to the rack at the
// hand-over point, and out as a dish. The transfer time is set to 1 s and the cook time to 5 s to
// give the hand-over a time of its own, well away from the start and the end.
TEST_F(StationCookTest, OvenPutsTheIngredientsInAtItsPointAndCannotBeCancelled) {
    // D = 5, T = 1, transferToOvenPoint = 0.4: F = 4, into the oven at 1 + 1.6 = 2.6 s.
    flight.moveDuration = 1.0f;
    cookTime.values = {{5.0f, {0}}};
    // Filled in by the lambda below, since the test needs the concrete oven type to reach its
    // parts.
    ChefManagerImpl_Oven* oven = nullptr;
    items::GenericItemHolder* rack = StationHolder("Rack");
    items::GenericItemHolder* carried = StationHolder("Carried");
    Station s = MakeStation({&tomato}, dish, [&](SceneObject& o) {
        oven = o.AddComponentWith<ChefManagerImpl_Oven>([&](ChefManagerImpl_Oven& k) {
            k.ovenItemHolder = rack;
            k.humanoidItemHolder = carried;
            k.smokeParticle = Particle("Smoke");
            k.animator = AnimatorPart("Door");
            k.transferToOvenPoint = 0.4f;
        });
        return oven;
    });
    Cook cook = MakeCook("Cook", {0, 0, 1});
    items::IItem* ingredient = Feed(s)[0];
    // The ingredient is already waiting, so assigning the cook starts the run within this call.
    // The state is checked on the next line without stepping a frame.
    s.manager->SetMainChef(cook.humanoid);
    ASSERT_EQ(oven->CurrentState(), State::running) << "no preparation";
    const double start = EnteredAt(State::running);
    EXPECT_TRUE(carried->HasItem(ingredient)) << "into the cook's hands first";
    EXPECT_TRUE(oven->smokeParticle->isPlaying());

    // One second is the transfer time T, so the ingredient has reached the hands and the cook's
    // action begins. Its speed is 1 / F = 1 / 4 = 0.25.
    RunUntil(start + 1.0);
    EXPECT_FLOAT_EQ(cook.animator->GetFloat("ActionSpeed"), 0.25f) << "one action over F";
    EXPECT_TRUE(cook.animator->IsTriggerSet("PutInOven"));
    // The carried holder sits between the hands, wherever the cook goes.
    cook.humanoid->transform().SetPosition({3, 0, 4});
    // The holder is moved during the frame, not by the cook's SetPosition, so a step is needed
    // before comparing.
    Step();
    ExpectNear(carried->transform().position(),
               (cook.rightHand->position() + cook.leftHand->position()) * 0.5f,
               "between the hands");
    EXPECT_FALSE(s.manager->TryCancelRun()) << "a bake cannot be stopped";
    EXPECT_TRUE(s.manager->IsBusy());

    // Stops one frame short of the hand-over, and the single step after it must cross 2.6 s.
    // Checking both sides pins the moment to one frame.
    RunUntil(start + 2.6 - kDt);
    EXPECT_TRUE(carried->HasItem(ingredient));
    EXPECT_FALSE(rack->HasItem(ingredient));
    EXPECT_FALSE(oven->animator->GetBool("Animate"));
    Step();
    EXPECT_FALSE(carried->HasItem(ingredient)) << "handed into the oven at 2.6 s";
    EXPECT_TRUE(rack->HasItem(ingredient));
    EXPECT_TRUE(oven->animator->GetBool("Animate"));

    ASSERT_TRUE(StepUntilState(s, State::finishing));
    // 1.6 s is no whole number of frames, so the bake's two waits may each end a frame late.
    EXPECT_NEAR(EnteredAt(State::finishing) - start, 5.0, 2 * kDt);
    EXPECT_FALSE(oven->animator->GetBool("Animate"));
    EXPECT_FALSE(oven->smokeParticle->isPlaying());
    ASSERT_TRUE(StepUntilState(s, State::idle));
    // The position is recorded after the run has ended and before the cook moves away. A holder
    // still tied to the hands would follow the cook and fail the comparison.
    const glm::vec3 rest = carried->transform().position();
    cook.humanoid->transform().SetPosition({-3, 0, -4});
    Step();
    ExpectNear(carried->transform().position(), rest, "the hands let go once the dish is out");
    EXPECT_EQ(s.dishes->TotalItemCount(), 1);
}

// Cancels a chop part-way, lets a second cook take over, and checks that the board resumes with
// the ingredient it already has but with the full chopping time.
TEST_F(StationCookTest, CancelledChoppingPutsTheKnifeBackAndChopsInFullForTheNextCook) {
    ChefManagerImpl_ChoppingBoard* board = nullptr;
    // The knife starts far from both the rest and the cooks, so a later match with either place
    // can come only from the board moving it. The rest is turned by 45 degrees so that the
    // rotation is checked as well.
    SceneObject* knife = Part("Knife", {5, 5, 5});
    SceneObject* rest = Part("KnifeRest", {1, 0.5f, -1});
    rest->transform().SetEulerAngles({0, 45, 0});
    Station s = MakeStation({&tomato}, dish, [&](SceneObject& o) {
        board = o.AddComponentWith<ChefManagerImpl_ChoppingBoard>(
            [&](ChefManagerImpl_ChoppingBoard& k) {
                k.boardItemHolder = StationHolder("Board");
                k.knife = knife;
                k.defaultKnifePosition = rest;
            });
        return board;
    });
    Cook first = MakeCook("First", {0, 0, 1});
    Cook second = MakeCook("Second", {0, 0, 2});
    items::IItem* chopped = Feed(s)[0];
    s.manager->SetMainChef(first.humanoid);
    ASSERT_EQ(board->CurrentState(), State::running);
    Step(10);
    EXPECT_TRUE(first.animator->GetBool("Chop"));
    EXPECT_FLOAT_EQ(first.animator->GetFloat("ActionSpeed"), 1.0f / kDuration);
    // Moving the cook in mid-chop shows that the knife follows the hand frame by frame instead of
    // being placed there once.
    first.humanoid->transform().SetPosition({2, 0, 3});
    Step();
    ExpectNear(knife->transform().position(), first.rightHand->position(),
               "knife in the right hand");
    EXPECT_TRUE(SameRotation(knife->transform().rotation(), first.rightHand->rotation()));

    // A second ingredient goes in while the first is being chopped. It is the marker for the
    // resumed run, which must leave it in the input holder.
    items::IItem* waiting = Feed(s)[0];
    ASSERT_TRUE(s.manager->TryCancelRun());
    EXPECT_FALSE(s.manager->IsBusy());
    EXPECT_EQ(board->CurrentState(), State::running) << "the phase is kept for the next run";
    EXPECT_FALSE(first.animator->GetBool("Chop"));
    ExpectNear(knife->transform().position(), rest->transform().position(), "knife back at once");
    EXPECT_TRUE(SameRotation(knife->transform().rotation(), rest->transform().rotation()));
    // The check above ran before any frame had passed. These frames would expose an update that
    // still pulls the knife to the first cook's hand.
    Step(5);
    ExpectNear(knife->transform().position(), rest->transform().position(), "and it stays there");

    s.manager->SetMainChef(nullptr);
    // Taken from the clock as the second cook arrives, because the running phase was entered under
    // the first cook. Measuring from that entry would count the cancelled part too.
    const double restart = app.time().time;
    s.manager->SetMainChef(second.humanoid);
    EXPECT_TRUE(s.manager->IsBusy());
    EXPECT_TRUE(second.animator->GetBool("Chop"));
    EXPECT_TRUE(s.inputs[0]->HasUsableItem(waiting)) << "the resumed run takes no new ingredient";
    Step();
    ExpectNear(knife->transform().position(), second.rightHand->position(), "the new cook's hand");
    ASSERT_TRUE(StepUntilState(s, State::finishing));
    EXPECT_DOUBLE_EQ(EnteredAt(State::finishing) - restart, kDuration) << "a full chop again";
    EXPECT_FALSE(second.animator->GetBool("Chop"));
    ExpectNear(knife->transform().position(), rest->transform().position(), "knife back after");
    // The ingredient taken by the first run is the one used up, although another cook finished the
    // work.
    EXPECT_FALSE(chopped->sceneObject().activeInHierarchy());
}

// Checks the right hand's IK weight frame by frame: it rises to 1 while frying, falls afterwards,
// and on a change of cook is driven on the new cook's animator alone.
TEST_F(StationCookTest, FrierHandEasesOntoThePanAndMovesToTheNextCook) {
    ChefManagerImpl_Frier* frier = nullptr;
    SceneObject* handle = Part("Handle", {1, 1.25f, 0.5f});
    handle->transform().SetEulerAngles({0, 90, 0});
    Station s = MakeStation({&tomato}, dish, [&](SceneObject& o) {
        frier = o.AddComponentWith<ChefManagerImpl_Frier>([&](ChefManagerImpl_Frier& k) {
            k.panItemHolder = StationHolder("Pan");
            k.panHandle = handle;
            k.smokeParticle = Particle("Smoke");
        });
        return frier;
    });
    Cook first = MakeCook("First", {0, 0, 1});
    Cook second = MakeCook("Second", {0, 0, 2});
    Feed(s);
    s.manager->SetMainChef(first.humanoid);
    ASSERT_EQ(frier->CurrentState(), State::running);
    EXPECT_EQ(frier->Chef(), first.humanoid);
    Step();
    // At most 4 x the frame time per pass: 1/16 a frame, on the handle after a quarter second.
    EXPECT_FLOAT_EQ(first.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f / 16);
    // With the frame above this makes 16 steps of 1/16, so the weight is exactly 1 and the hand is
    // on the handle.
    Step(15);
    EXPECT_FLOAT_EQ(first.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(first.animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
    ExpectNear(first.animator->GetIKPosition(AvatarIKGoal::RightHand),
               handle->transform().position(), "hand on the handle");
    EXPECT_TRUE(SameRotation(first.animator->GetIKRotation(AvatarIKGoal::RightHand),
                             handle->transform().rotation()));

    ASSERT_TRUE(StepUntilState(s, State::finishing));  // that frame's pass already eased off
    // Four frames plus the one that entered finishing make five steps down, from 1 to 11/16 =
    // 0.6875.
    Step(4);
    EXPECT_FLOAT_EQ(first.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f - 5.0f / 16)
        << "easing off once frying stops";
    ASSERT_TRUE(StepUntilState(s, State::idle));
    Step(2);  // the manager is free a frame after the run
    ASSERT_FALSE(s.manager->IsBusy());

    s.manager->SetMainChef(nullptr);
    // This time the cook comes first and the ingredient second, so it is Feed that starts the run.
    s.manager->SetMainChef(second.humanoid);
    Feed(s);
    ASSERT_EQ(frier->CurrentState(), State::running);
    EXPECT_EQ(frier->Chef(), second.humanoid);
    // Plants values on the old cook's animator that the frier would not produce itself. If it
    // still drove this hand, the weight would move off 0.375 and the position would jump to the
    // handle.
    first.animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.375f);
    first.animator->SetIKPosition(AvatarIKGoal::RightHand, {9, 9, 9});
    Step();
    EXPECT_FLOAT_EQ(second.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f / 16)
        << "one pass a frame: the handler left the old cook's model";
    // Twenty frames in all, more than the 16 needed to reach full weight, so this also shows that
    // the weight stops at 1.
    Step(19);
    EXPECT_FLOAT_EQ(first.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.375f)
        << "the old cook's hand is no longer driven";
    ExpectNear(first.animator->GetIKPosition(AvatarIKGoal::RightHand), {9, 9, 9},
               "old hand left alone");
    EXPECT_FLOAT_EQ(second.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    ExpectNear(second.animator->GetIKPosition(AvatarIKGoal::RightHand),
               handle->transform().position(), "the new cook's hand on the handle");
}

// Follows a station that runs without a cook, from feeding to the dish. The stew model stands in
// for the ingredient once that has landed.
TEST_F(StationCookTest, PotShowsItsContentOnlyWhileCookingAndStartsTheDishFlightAtOnce) {
    ChefManagerImpl_Pot* pot = nullptr;
    SceneObject* stew = Part("Stew");
    platform::Animator* lid = AnimatorPart("Lid");
    items::GenericItemHolder* inside = StationHolder("Inside");
    Station s = MakeStation({&tomato}, dish, [&](SceneObject& o) {
        pot = o.AddComponentWith<ChefManagerImpl_Pot>([&](ChefManagerImpl_Pot& k) {
            k.potItemHolder = inside;
            k.potAnimator = lid;
            k.potContent = stew;
        });
        return pot;
    });
    Step();
    EXPECT_FALSE(stew->activeSelf()) << "switched off when first activated";
    items::IItem* ingredient = Feed(s)[0];
    ASSERT_EQ(pot->CurrentState(), State::prepping) << "no cook needed";
    EXPECT_TRUE(inside->HasItem(ingredient));
    // The preparation phase lasts as long as the ingredient's flight into the pot, so the station
    // changes to running on landing.
    RunUntil(EnteredAt(State::prepping) + kFlight);
    EXPECT_EQ(pot->CurrentState(), State::running);
    EXPECT_FALSE(ingredient->sceneObject().activeSelf()) << "hidden once it is in the pot";
    EXPECT_EQ(inside->TotalItemCount(), 0);
    EXPECT_TRUE(stew->activeSelf());
    EXPECT_TRUE(lid->GetBool("Animate"));

    ASSERT_TRUE(StepUntilState(s, State::finishing));
    EXPECT_FALSE(stew->activeSelf());
    EXPECT_FALSE(lid->GetBool("Animate"));
    ASSERT_EQ(s.dishes->TotalItemCount(), 1) << "the dish is on its way as finishing starts";
    // Read on the very frame finishing starts, before the dish has travelled. A few frames later
    // it would be on its way to the dish holder and away from the slot.
    ExpectNear(s.dishes->Items()[0]->transform().position(), inside->GetWorldPosition(0),
               "made at the pot's first slot");
}

}  // namespace

}  // namespace station_cook_test
