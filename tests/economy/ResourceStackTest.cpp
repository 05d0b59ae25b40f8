/*
 * Checks how a pile of pickups mirrors the amount of one resource held by a manager. Most tests
 * build a place and first step past the pile's first two looks at the manager, because an amount
 * found by those looks is shown in place instead of flown in. After that, amounts change either
 * straight through UpdateEffects or through the seat, whose notifications reach the pile. Piece
 * count, slot positions and the flight count are then read from the same stack object.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PileFixture.h"

namespace bistro::economy::test {
namespace resource_stack_test {
namespace {

using platform::Ref;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class ResourceStackTest : public PileTest {};

TEST_F(ResourceStackTest, OnePiecePerCountPerEffectAndOneForAnyPositiveAmount) {
    MakePlace({5, 0, 0}, true, 10);
    Step(2);  // past the pile's own two looks at the (empty) manager
    // Pieces are count / 10 rounded down, but at least 1 for a positive count: 19 gives 1, 95
    // gives 9, and 0 or -3 gives none. Each case starts from the pile the previous one left, so
    // the order makes it grow, empty and refill, and the last entry leaves the two pieces that the
    // checks below need.
    const std::pair<int, std::size_t> cases[] = {{0, 0},  {1, 1},  {19, 1}, {20, 2},
                                                 {95, 9}, {-3, 0}, {95, 9}, {20, 2}};
    for (const auto& [count, pieces] : cases) {
        stack->UpdateEffects(count, false, glm::vec3(0.0f));
        EXPECT_EQ(stack->effects.size(), pieces) << count;
    }
    for (int i = 0; i < 2; ++i) {
        PickupGraphics* p = Piece(i);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->sceneObject().activeInHierarchy());
        EXPECT_FALSE(p->animationEnabled) << "pile pieces sit still";
        EXPECT_EQ(p->transform().parent(), &formation->transform());
        EXPECT_TRUE(Near(p->transform().localPosition(), formation->GetLocalPosition(i)))
            << "placed in its slot";
    }
    // World space: the pile stands at x = 5 and slot 1, the top one, lies 0.1 above slot 0.
    EXPECT_TRUE(Near(stack->LastEffectPosition(), glm::vec3(5.0f, 0.1f, 0.0f)));
    EXPECT_FALSE(stack->IsUpdating());
}

TEST_F(ResourceStackTest, RemovedPiecesGoBackToTheirPool) {
    MakePlace({0, 0, 0}, true, 10);
    Step(2);
    stack->UpdateEffects(30, false, glm::vec3(0.0f));
    // Held before the shrink from three pieces to two, since the pile drops its entry. The
    // reference must still be alive afterwards: a piece is switched off and marked free for reuse,
    // not destroyed.
    Ref<PickupGraphics> top = stack->effects.back();
    stack->UpdateEffects(20, false, glm::vec3(0.0f));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->IsFree());
    EXPECT_FALSE(top->sceneObject().activeSelf());
    EXPECT_TRUE(Near(stack->LastEffectPosition(), glm::vec3(0.0f, 0.1f, 0.0f)));
    stack->UpdateEffects(0, false, glm::vec3(0.0f));
    EXPECT_TRUE(Near(stack->LastEffectPosition(), glm::vec3(0.0f)))
        << "an empty pile points at slot 0";
}

TEST_F(ResourceStackTest, ShowsAnAmountLoadedAfterThePile) {
    app.prefs().SetString("resources_register", R"({"list":[{"id":"cash","count":35}]})");
    // The manager's object activates after the pile, so it loads after the pile's first look.
    platform::SceneObject* managerObject = scene.CreateObject("register");
    // Switched off before its components go on, so nothing wakes until SetActive(true) below,
    // after the pile exists. Activated earlier, it could load before the pile's first look and the
    // late load would go untested.
    managerObject->SetActive(false);
    auto* idp = managerObject->AddComponentWith<frame::IDProvider_String>(
        [](frame::IDProvider_String& p) { p.id = "register"; });
    auto* m = managerObject->AddComponentWith<ResourceManager>([&](ResourceManager& r) {
        r.idProvider = Ref<frame::IDProvider>(idp);
        r.resourceInfoDatabase = database;
    });
    auto* f = scene.CreateObject("formation")->AddComponent<ColumnFormation>();
    stack = scene.CreateObject("pile")->AddComponentWith<ResourceStack>([&](ResourceStack& s) {
        s.resourceManager = Ref<ResourceManager>(m);
        s.resource = cash;
        s.formation = Ref<items::Formation>(f);
        s.countPerEffect = 10;
    });
    managerObject->SetActive(true);

    Step();
    EXPECT_EQ(m->GetResourceCount(cash), 35);
    EXPECT_TRUE(stack->effects.empty()) << "the first look came before the load, which is discreet";
    Step();
    EXPECT_EQ(stack->effects.size(), 3u) << "the second look, a frame later, shows it";
    EXPECT_FALSE(stack->IsUpdating()) << "shown in place, not flown in";
}

TEST_F(ResourceStackTest, VisibleAdditionsFlyIntoTheirSlots) {
    MakePlace({0, 0, 0}, true, 10);
    Step(2);
    const glm::vec3 from(10, 0, 0);
    seat->AddResource(cash, 20, from, false);
    ASSERT_EQ(stack->effects.size(), 2u);
    EXPECT_EQ(stack->MovingEffects, 2);
    EXPECT_TRUE(stack->IsUpdating());
    EXPECT_TRUE(Near(Piece(1)->transform().position(), from + glm::vec3(2, 2, 2)))
        << "starts off to the side";

    int frames = 0;
    while (stack->IsUpdating() && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "0.25 s of 1/16 s frames";
    EXPECT_TRUE(Near(Piece(0)->transform().localPosition(), formation->GetLocalPosition(0)));
    EXPECT_TRUE(Near(Piece(1)->transform().localPosition(), formation->GetLocalPosition(1)));

    // 5 left is under one full piece of 10, yet a positive amount keeps one.
    seat->RemoveResource(cash, 15);
    EXPECT_EQ(stack->effects.size(), 1u) << "removals shrink the pile through the notification";
    EXPECT_FALSE(stack->IsUpdating());
}

TEST_F(ResourceStackTest, ADelayedFlightHidesThePieceThenFliesAFreshOne) {
    MakePlace({0, 0, 0}, true, 10);
    seat->AddResource(cash, 30, true);
    Step(2);  // past the pile's second look
    ASSERT_EQ(stack->effects.size(), 3u);
    Ref<PickupGraphics> old = stack->effects[1];
    stack->StartSequence(stack->MoveEffect(1, 2));  // hidden for 0.2 s
    // The sequence runs up to its wait inside StartSequence, so the count and the hidden piece can
    // be checked before a frame passes.
    EXPECT_EQ(stack->MovingEffects, 1);
    EXPECT_FALSE(old->sceneObject().activeSelf());
    Step(2);
    EXPECT_FALSE(stack->effects[1]->sceneObject().activeSelf()) << "still waiting at 0.125 s";
    int frames = 0;
    while (stack->IsUpdating() && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 20);
    PickupGraphics* fresh = Piece(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->sceneObject().activeInHierarchy());
    EXPECT_EQ(fresh->transform().parent(), &formation->transform());
    EXPECT_TRUE(Near(fresh->transform().localPosition(), formation->GetLocalPosition(1)));

    // The slot goes away during the wait: the flight ends without a new piece.
    stack->StartSequence(stack->MoveEffect(2, 3));
    seat->RemoveResource(cash, 10);
    // Six frames are 0.375 s. Slot 2 went when 30 fell to 20, and the sequence must lower
    // MovingEffects on this early end too, or the count would stay at 1.
    Step(6);
    EXPECT_EQ(stack->effects.size(), 2u);
    EXPECT_EQ(stack->MovingEffects, 0);
}

TEST_F(ResourceStackTest, OtherKindsDoNotChangeThePile) {
    MakePlace({0, 0, 0}, true, 1);
    Step(2);
    // With one piece per unit, five tickets counted by mistake would show as five pieces.
    seat->AddResource(tickets, 5);
    EXPECT_TRUE(stack->effects.empty());
}

}  // namespace
}  // namespace resource_stack_test
}  // namespace bistro::economy::test
