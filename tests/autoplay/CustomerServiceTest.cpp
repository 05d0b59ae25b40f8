// One customer's road with the autoplayer as the only help: it takes its burger from the
// serving table, eats and tips, and can pay only once the cook stands at the register; the
// cook then picks up the payment and the tip. Every coin that reached the purse is one the
// customer paid.
#include <gtest/gtest.h>

#include "../customers/DiningFixture.h"
#include "Wiring.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/chores/CheckOutChore.h"
#include "characters/player/PlayerItemHolderTrigger.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/PickupGraphics.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "economy/ScriptableResourceManager.h"

namespace customer_service_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::customers;

namespace {

struct CustomerServiceTest : customers::test::DiningFixture {
    economy::ScriptableResourceManager& slot =
        app.assets().Create<economy::ScriptableResourceManager>("Purse");
    economy::ResourceManager* purse = nullptr;

    CustomerServiceTest() {
        SceneObject* piece = scene.CreateObject("CashPiece");
        piece->SetActive(false);
        cash.graphics =
            Ref<economy::PickupGraphics>(piece->AddComponent<economy::PickupGraphics>());
        purse = scene.CreateObject("Purse")->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        slot.SetManager(purse);
    }

    // The pile and hand-over on a place's cash, collected in a box around `at`.
    void Collectable(economy::ResourceManager* m, glm::vec3 at) {
        SceneObject& o = m->sceneObject();
        auto* grid = o.AddComponent<items::Formation_Grid>();
        o.AddComponentWith<economy::ResourceStack>([&](economy::ResourceStack& s) {
            s.resourceManager = Ref<economy::ResourceManager>(m);
            s.resource = &cash;
            s.formation = Ref<items::Formation>(grid);
        });
        auto* offloader =
            o.AddComponentWith<economy::ResourceOffloader>([&](economy::ResourceOffloader& r) {
                r.resourceManager = Ref<economy::ResourceManager>(m);
                r.resource = &cash;
                r.scriptableTargetResourceManager = &slot;
            });
        SceneObject* zone = scene.CreateObject(o.name() + "Zone");
        zone->transform().SetPosition(at);
        bistro::test::AddTriggerBox(*zone, {1.2f, 1.2f});
        auto* trigger = zone->AddComponent<characters::PlayerItemHolderTrigger>();
        bistro::test::WireCall(trigger->onStay, offloader, "ResourceOffloader",
                               "TryOffloadResource");
    }

    // The cook's place at the register, east of it: while it stands there, the line moves.
    void CashierSpot() {
        SceneObject* zone = scene.CreateObject("RegisterZone");
        zone->transform().SetPosition(reg->transform().position() + glm::vec3(1.5f, 0, 0));
        bistro::test::AddTriggerBox(*zone, {1.2f, 1.2f});
        auto* trigger = zone->AddComponent<characters::PlayerTrigger>();
        bistro::test::WireCall(trigger->onEnter, reg, "Register", "PlayerEntered");
        bistro::test::WireCall(trigger->onExit, reg, "Register", "PlayerLeft");
    }
};

TEST_F(CustomerServiceTest, TheCookChecksTheCustomerOutAndCollectsPaymentAndTip) {
    CashierSpot();
    Collectable(registerCash, reg->transform().position() + glm::vec3(0, 0, 1.5f));
    Collectable(seats[0]->resourceManager.Get(),
                seats[0]->transform().position() + glm::vec3(0, 0, 1.5f));
    Collectable(seats[1]->resourceManager.Get(),
                seats[1]->transform().position() + glm::vec3(0, 0, 1.5f));
    Joystick();
    characters::Humanoid_Player* cook = Player({0, 0, 5.5f}, 4.0f);
    autoplay::AutoPlayer& player = autoplay::AutoPlayer::Install(app);
    Stock(burgerTable, 1);
    Humanoid_Customer* customer = Spawn(regularTemplate, Order({{burger, 1}}));
    ASSERT_NE(customer, nullptr);
    int checkedOut = 0, cookAtRegister = 0;
    EventConnection c = Humanoid_Customer::CheckedOut().Connect([&](Humanoid_Customer*) {
        ++checkedOut;
        cookAtRegister += reg->IsPlayerPresent() ? 1 : 0;
    });

    // Paid 5 for the burger and 1 extra per dish at the register, and tipped 3 at the seat.
    const int served = StepUntil([&] { return purse->GetResourceCount(&cash) == 9; }, 4000);
    c.Reset();
    ASSERT_GT(served, 0) << "purse " << purse->GetResourceCount(&cash) << ", register "
                         << registerCash->GetResourceCount(&cash) << ", checked out " << checkedOut
                         << ", chore " << player.Brain().CurrentChoreName();
    EXPECT_EQ(checkedOut, 1);
    EXPECT_EQ(cookAtRegister, 1) << "the register takes payment only with the cook there";
    EXPECT_EQ(registerCash->GetResourceCount(&cash), 0);
    EXPECT_EQ(seats[0]->resourceManager->GetResourceCount(&cash) +
                  seats[1]->resourceManager->GetResourceCount(&cash),
              0);
    const autoplay::AutoPlayReport r = player.Report();
    EXPECT_EQ(r.customersServed, 1);
    EXPECT_EQ(r.cashEarned, 9);
    EXPECT_EQ(r.cashSpent, 0);
    EXPECT_FALSE(cook->ChefMode());
}

// The head of the register's line never comes up (it cannot move). Waiting for it would
// keep the cook at the register for ever; it gives up, collects the cash lying about, and
// looks in at the register again a while later.
TEST_F(CustomerServiceTest, TheCookGivesUpOnALineWhoseHeadNeverComesAndReturnsLater) {
    CashierSpot();
    registerCash->AddResource(&cash, 30, true);
    Collectable(registerCash, reg->transform().position() + glm::vec3(0, 0, 1.5f));
    SceneObject* body = CustomerBody("Stuck");
    auto* checkout = body->AddComponentWith<CustomerState_Checkout>(
        [&](CustomerState_Checkout& s) { s.cash = &cash; });
    Humanoid_Customer* stuck = Spawn(Finish(body, checkout), Order({{burger, 1}}));
    stuck->Movement()->SetCanMove(false);
    Joystick();
    Player({0, 0, 5.5f}, 4.0f);
    autoplay::AutoPlayer& player = autoplay::AutoPlayer::Install(app);
    const autoplay::PlayerBrain& brain = player.Brain();
    using autoplay::CheckOutChore;

    ASSERT_GT(StepUntil([&] { return reg->IsPlayerPresent(); }, 500), 0)
        << brain.CurrentChoreName();
    EXPECT_NE(brain.CurrentChoreAs<CheckOutChore>(), nullptr);
    const float arrived = Now();
    ASSERT_GT(StepUntil([&] { return purse->GetResourceCount(&cash) == 30; }, 2500), 0)
        << "still " << brain.CurrentChoreName();
    EXPECT_GT(Now() - arrived, CheckOutChore::kRegisterWaitSeconds);
    ASSERT_EQ(reg->queue->GetCustomerIndex(stuck), 0);

    const float collected = Now();
    ASSERT_GT(StepUntil([&] { return brain.CurrentChoreAs<CheckOutChore>() != nullptr; }, 3000), 0);
    EXPECT_GT(Now() - collected, 1.0f) << "the register rests a while after being given up";
}

}  // namespace

}  // namespace customer_service_test
