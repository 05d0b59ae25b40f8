/*
 * Update steers the worker to the register and reports it present whenever it is not walking;
 * disabling withdraws that report.
 */
#include "staff/Humanoid_Cashier.h"

namespace bistro::staff {

void Humanoid_Cashier::Update() {
    customers::Register* reg = Register();
    if (!reg) return;
    StandAt(reg->CashierPosition());
    reg->SetIsCashierPresent(!IsWalking());
}

void Humanoid_Cashier::OnDisabled() {
    if (customers::Register* reg = Register()) reg->SetIsCashierPresent(false);
    Humanoid_Staff::OnDisabled();
}

}  // namespace bistro::staff
