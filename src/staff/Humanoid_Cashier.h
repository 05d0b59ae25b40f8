#pragma once
// A worker that mans the register: it walks to the register's cashier spot and the register
// counts it as present only while it stands there, so customers are not served by a cashier
// still on its way.
#include "customers/Register.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "staff/Humanoid_Staff.h"

namespace bistro::staff {

class Humanoid_Cashier : public Humanoid_Staff {
public:
    static constexpr const char* kClassName = "Humanoid_Cashier";

    platform::Ref<customers::Register> cashRegister;  // "register" in data

    customers::Register* Register() const { return cashRegister.Get(); }

    void Update() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid_Staff::Describe(b);
        b.Field("register", &Humanoid_Cashier::cashRegister);
        b.Rule("register", "must name the register to man",
               [](const Humanoid_Cashier& c) { return static_cast<bool>(c.cashRegister); });
    }
};

}  // namespace bistro::staff
