/*
 * Sends one cashier on a six-unit walk to the spot its register names and reads the register at
 * three moments: on the way, on arrival, and after the cashier is switched off. Being present and
 * running are checked as a pair each time, since the register may run only with the cashier in
 * place.
 */
#include <gtest/gtest.h>

#include "customers/Register.h"
#include "staff/Humanoid_Cashier.h"
#include "staff/StaffFixture.h"

namespace cashier_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct CashierTest : StaffFixture {};

TEST_F(CashierTest, TheRegisterRunsOnlyWhileTheCashierStandsAtItsSpot) {
    platform::SceneObject* spot = Spot("CashierSpot", glm::vec3(3, 0, 0), 90.0f);
    auto* reg = Spot("Register", glm::vec3(4, 0, 0))
                    ->AddComponentWith<customers::Register>([&](customers::Register& r) {
                        r.cashierPosition = platform::Ref<platform::SceneObject>(spot);
                    });
    auto* cashier = Worker<staff::Humanoid_Cashier>(
        "Cashier", glm::vec3(-3, 0, 0), 1, [&](staff::Humanoid_Cashier& c) {
            c.cashRegister = platform::Ref<customers::Register>(reg);
        });

    Step(10);
    EXPECT_TRUE(cashier->Movement()->IsMoving());
    EXPECT_FALSE(reg->IsCashierPresent()) << "still walking";
    EXPECT_FALSE(reg->IsRunning());

    ASSERT_GT(StepUntil([&] { return reg->IsCashierPresent(); }, 500), 0);
    EXPECT_LT(Flat(Pos(cashier), spot->transform().position()), 0.05f);
    EXPECT_TRUE(reg->IsRunning());
    // Standing, it turns toward the way the spot faces.
    Step(60);
    EXPECT_GT(glm::dot(cashier->transform().forward(), spot->transform().forward()), 0.99f);

    // No Step follows, so the register has to lose its cashier during the deactivation itself and
    // not on a later frame.
    cashier->sceneObject().SetActive(false);
    EXPECT_FALSE(reg->IsCashierPresent());
    EXPECT_FALSE(reg->IsRunning());
}

}  // namespace

}  // namespace cashier_test
