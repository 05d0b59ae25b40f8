/*
 * Tests the step that moves resources from a paying place to the player. TryOffloadResource takes
 * a share of what the seat holds, rounds it to whole pieces when there is a pile, and credits the
 * manager found in the target slot. It returns false without moving anything while the interval
 * runs, while a piece is flying, when the seat is empty or when the slot has no manager. PileTest
 * supplies the seat and the pile; this fixture adds the player, the slot and the offloader.
 */
#include <gtest/gtest.h>

#include "PileFixture.h"
#include "economy/ResourceOffloader.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/Vibrator.h"
#include "presentation/VibrationManager.h"
#include "presentation/VibrationProperties.h"

namespace bistro::economy::test {
namespace resource_offloader_test {
namespace {

using platform::Ref;

class ResourceOffloaderTest : public PileTest {
protected:
    ResourceOffloaderTest() {
        slot = &app.assets().Create<ScriptableResourceManager>("PlayerPurse");
        player = MakeManager("player", {}, false);
        slot->SetManager(player);
        playerLog.Watch(*player);
    }

    // MakePlace has to run first, because seat and stack are copied into the offloader here.
    // Without a pile, stack is null and the offloader works in single units.
    void MakeOffloader(float ratio, float interval = 0.0f) {
        platform::SceneObject* o = scene.CreateObject("offloader");
        o->transform().SetPosition({0, 0, 3});
        offloader = o->AddComponentWith<ResourceOffloader>([&](ResourceOffloader& r) {
            r.resourceManager = Ref<ResourceManager>(seat);
            r.resourceStack = Ref<ResourceStack>(stack);
            r.resource = cash;
            r.offloadRatio = ratio;
            r.offloadInterval = interval;
            r.scriptableTargetResourceManager = slot;
        });
    }

    CarrierLog playerLog;
    ScriptableResourceManager* slot = nullptr;
    ResourceManager* player = nullptr;
    ResourceOffloader* offloader = nullptr;
};

TEST_F(ResourceOffloaderTest, WithAPileEachStepMovesWholePieces) {
    MakePlace({0, 0, 0}, true, 10);
    MakeOffloader(0.5f);
    seat->AddResource(cash, 95, true);
    Step(2);
    ASSERT_EQ(stack->effects.size(), 9u);
    // The top is read before the transfer, which shrinks the pile from 9 pieces to 5.
    const glm::vec3 top = stack->LastEffectPosition();

    // 47.5 rounds to 48 (halves to even), whole pieces make that 40.
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    EXPECT_EQ(seat->GetResourceCount(cash), 55);
    EXPECT_EQ(player->GetResourceCount(cash), 40);
    EXPECT_EQ(stack->effects.size(), 5u);
    EXPECT_EQ(playerLog.added, 1) << "visibly, for the flying icon";
    EXPECT_EQ(playerLog.lastPosition, top) << "the flight starts at the top of the pile";
}

TEST_F(ResourceOffloaderTest, TakeTable) {
    struct Case {
        int present;
        float ratio;
        bool pile;
        int taken;
    };
    // The amount is present * ratio, rounded with halves to even, then cut to whole pieces of 10
    // if there is a pile. It is raised to at least one piece or one unit and limited to what is
    // present: 7 at 0.5 with a pile gives 4, cut to 0, raised to 10, limited to 7.
    const Case cases[] = {
        {95, 0.5f, true, 40},                       // 48 -> whole pieces
        {7, 0.5f, true, 7},                         // below one piece: all of it
        {25, 0.1f, true, 10},                       // 2.5 -> 2, raised to one piece
        {45, 0.5f, true, 20},                       // 22.5 -> 22 (even), whole pieces 20
        {2, 0.25f, false, 1},                       // 0.5 -> 0, raised to 1
        {10, 0.0f, false, 1},                       // a zero ratio still moves one unit
        {9, 1.0f, false, 9},  {5, 0.5f, false, 2},  // 2.5 -> 2
        {7, 0.5f, false, 4},                        // 3.5 -> 4
    };
    for (const Case& c : cases) {
        MakePlace({0, 0, 0}, c.pile, 10);
        MakeOffloader(c.ratio);
        seat->AddResource(cash, c.present, true);
        Step(2);
        // The player is kept across the cases, so only the difference counts.
        const int before = player->GetResourceCount(cash);
        EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
        EXPECT_EQ(player->GetResourceCount(cash) - before, c.taken)
            << c.present << " at " << c.ratio << (c.pile ? " with a pile" : "");
        EXPECT_EQ(seat->GetResourceCount(cash), c.present - c.taken);
        app.Destroy(&seat->sceneObject());
        if (stack) app.Destroy(&stack->sceneObject());
        app.Destroy(&offloader->sceneObject());
        // MakePlace leaves stack untouched when no pile is wanted. Without this reset the next
        // offloader would be given a destroyed pile.
        stack = nullptr;
    }
}

TEST_F(ResourceOffloaderTest, WithoutAPileOneUnitAtATimeFromTheOffloader) {
    MakePlace({0, 0, 0}, false);
    MakeOffloader(0.25f);
    seat->AddResource(cash, 2, true);
    Step();
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    EXPECT_EQ(playerLog.lastPosition, glm::vec3(0, 0, 3));
    // The last unit would be 0.25 of 1, which rounds to 0. Raising it to 1 is what lets the seat
    // run empty.
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    EXPECT_FALSE(offloader->TryOffloadResource(nullptr)) << "nothing left";
    EXPECT_EQ(player->GetResourceCount(cash), 2);
    EXPECT_EQ(playerLog.added, 2);
}

TEST_F(ResourceOffloaderTest, WaitsForTheIntervalAndForFlyingPieces) {
    MakePlace({0, 0, 0}, true, 10);
    MakeOffloader(0.5f, 0.25f);
    seat->AddResource(cash, 100, true);
    Step(2);  // game time 0.125
    EXPECT_FALSE(offloader->TryOffloadResource(nullptr)) << "0.25 s have not passed since time 0";
    Step(2);  // 0.25
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    EXPECT_FLOAT_EQ(offloader->lastOffloadTime, static_cast<float>(app.time().time));
    // Same frame as the transfer before it, so the interval refuses this one.
    EXPECT_FALSE(offloader->TryOffloadResource(nullptr));
    // These four frames use up the interval again, so that only the flying piece can block the
    // next attempt.
    Step(4);
    seat->AddResource(cash, 10, glm::vec3(5, 0, 0), false);  // a payment lands: a piece flies in
    ASSERT_TRUE(stack->IsUpdating());
    EXPECT_FALSE(offloader->TryOffloadResource(nullptr)) << "not while a piece is flying";
    while (stack->IsUpdating()) Step();
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    // First half of 100, which is 50; then the seat holds 50 + 10 = 60 and gives 30, and 50 + 30 =
    // 80.
    EXPECT_EQ(player->GetResourceCount(cash), 80);
}

TEST_F(ResourceOffloaderTest, VibratesAtEachStepAndKeepsMoneyWithoutATarget) {
    auto vibrator = std::make_unique<platform::RecordingVibrator>();
    // The plain pointer is taken before the move, since ownership passes to Vibrator::Set.
    platform::RecordingVibrator* recorded = vibrator.get();
    platform::Vibrator::Set(app, std::move(vibrator));
    scene.CreateObject("vibration")->AddComponent<MonetizationTools::VibrationManager>();
    MonetizationTools::VibrationManager::SetIsVibrationOn(true);
    auto* buzz = &app.assets().Create<presentation::VibrationProperties>("Buzz");
    buzz->duration = 30;

    MakePlace({0, 0, 0}, false);
    MakeOffloader(0.5f);
    offloader->vibrationProperties = buzz;
    seat->AddResource(cash, 10, true);
    Step();
    EXPECT_TRUE(offloader->TryOffloadResource(nullptr));
    EXPECT_EQ(recorded->requests().size(), 1u);

    // The interval is 0 here, so the refusal below can only come from the empty slot. The receiver
    // has to be checked before the seat is charged, or the 5 cash would be lost.
    slot->SetManager(nullptr);
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(offloader->TryOffloadResource(nullptr));
    EXPECT_EQ(seat->GetResourceCount(cash), 5)
        << "nothing taken when there is no one to receive it";
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace resource_offloader_test
}  // namespace bistro::economy::test
