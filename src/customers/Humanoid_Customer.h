#pragma once
// A pooled customer: created at the entrance with an order, driven by its state machine
// through collecting, eating and paying, then back to its pool.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "customers/CustomerOrder.h"
#include "customers/CustomerPopup.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class CustomerItemHolder;
class CustomerStateMachine;
class DiningSeatProvider;
class DishTableProvider;
class Register;

class Humanoid_Customer : public characters::Humanoid {
public:
    static constexpr const char* kClassName = "Humanoid_Customer";

    platform::Ref<CustomerPopup> popup;
    characters::ScriptableHumanoidGraphicInfoList* graphicInfoList = nullptr;  // may be null

    platform::Event<Humanoid_Customer*> GotFirstDish;  // the all-customer's first serving

    // An instance of the template from its pool, placed at the entrance and in its first
    // state. Null when the pool cannot make one.
    static Humanoid_Customer* Create(Humanoid_Customer* customerTemplate, glm::vec3 entrance,
                                     glm::quat rotation, CustomerOrder order,
                                     DishTableProvider* dishTables, DiningSeatProvider* seats,
                                     Register* reg);

    // Class-wide: it has paid (or, for the all-customer, starts leaving) / it is back in its pool.
    static platform::Event<Humanoid_Customer*>& CheckedOut();
    static platform::Event<Humanoid_Customer*>& Finished();

    // Leaves the current state, returns to the pool, raises Finished.
    void Finish();
    // Wears a model drawn from graphicInfoList; nothing without a list or a model manager.
    void SetRandomGraphics();
    void InvokeCheckedOut() { CheckedOut().Raise(this); }
    void InvokeGotFirstDish() { GotFirstDish.Raise(this); }

    glm::vec3 Entrance() const { return entrance_; }
    const CustomerOrder& Order() const { return order_; }
    DishTableProvider* DishTables() const;
    DiningSeatProvider* SeatProvider() const;
    Register* CustomerRegister() const;

    CustomerStateMachine* StateMachine();
    characters::Movement_NavMesh* Movement();
    CustomerItemHolder* ItemHolder();
    CustomerPopup* Popup() const { return popup.Get(); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        characters::Humanoid::Describe(b);
        b.Field("popup", &Humanoid_Customer::popup);
        b.Field("graphicInfoList", &Humanoid_Customer::graphicInfoList);
        b.Method("Finish", &Humanoid_Customer::Finish);
    }

private:
    struct Statics {
        platform::Event<Humanoid_Customer*> checkedOut;
        platform::Event<Humanoid_Customer*> finished;
    };
    static Statics& S();

    glm::vec3 entrance_{0.0f};
    CustomerOrder order_;
    platform::Ref<DishTableProvider> dishTables_;
    platform::Ref<DiningSeatProvider> seats_;
    platform::Ref<Register> register_;
    platform::Ref<CustomerStateMachine> stateMachine_;
    platform::Ref<CustomerItemHolder> itemHolder_;
};

}  // namespace bistro::customers
