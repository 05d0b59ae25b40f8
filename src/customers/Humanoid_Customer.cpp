/*
 * Takes a customer from its template's pool, prepares it for a visit and puts it away afterwards.
 * Create stores the order and the providers before it starts the state machine, which drives the
 * visit from there and can read them through the getters. Finish ends the visit by clearing the
 * state, deactivating the object and then telling listeners.
 */
#include "customers/Humanoid_Customer.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/CustomerStateMachine.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DishTableProvider.h"
#include "customers/Register.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

Humanoid_Customer::Statics& Humanoid_Customer::S() {
    // The two class-wide events live in the current Application's state and not in plain static
    // variables, so an Application must be current before either is used.
    return platform::Application::Current().State<Statics>();
}

platform::Event<Humanoid_Customer*>& Humanoid_Customer::CheckedOut() {
    return S().checkedOut;
}

platform::Event<Humanoid_Customer*>& Humanoid_Customer::Finished() {
    return S().finished;
}

Humanoid_Customer* Humanoid_Customer::Create(Humanoid_Customer* customerTemplate,
                                             glm::vec3 entrance, glm::quat rotation,
                                             CustomerOrder order, DishTableProvider* dishTables,
                                             DiningSeatProvider* seats, Register* reg) {
    if (!customerTemplate) {
        platform::Log::Error("no customer template to create a customer from");
        return nullptr;
    }
    // If the pool gives nothing, or something that is not a customer, the cast yields null and
    // Create stops before setting anything.
    auto* customer = dynamic_cast<Humanoid_Customer*>(customerTemplate->Get(true));
    if (!customer) return nullptr;
    customer->entrance_ = entrance;
    customer->order_ = std::move(order);
    customer->dishTables_ = platform::Ref<DishTableProvider>(dishTables);
    customer->seats_ = platform::Ref<DiningSeatProvider>(seats);
    customer->register_ = platform::Ref<Register>(reg);
    // A customer that walks on the nav mesh is placed through its movement component; the
    // transform is written directly only when there is no such component.
    if (characters::Movement_NavMesh* m = customer->Movement()) {
        m->TeleportToPosition(entrance);
    } else {
        customer->transform().SetPosition(entrance);
    }
    customer->transform().SetRotation(rotation);
    customer->SetRandomGraphics();
    if (CustomerStateMachine* machine = customer->StateMachine()) {
        // Starting the machine comes last, once the order, providers, position and model are in
        // place, because the first state may use them at once.
        machine->Init();
    } else {
        platform::Log::Error("customer '{}' has no state machine", customer->sceneObject().name());
    }
    return customer;
}

void Humanoid_Customer::Finish() {
    // The state is cleared while the object is still active, and Finished is raised last, so its
    // listeners find the customer already inactive.
    if (CustomerStateMachine* machine = StateMachine()) machine->SetCurrentState(nullptr);
    sceneObject().SetActive(false);
    Finished().Raise(this);
}

void Humanoid_Customer::SetRandomGraphics() {
    if (!graphicInfoList) return;
    characters::HumanoidGraphicManager* manager = GetGraphicManager();
    if (!manager) return;
    const std::optional<characters::HumanoidGraphicInfo*> info = graphicInfoList->GetRandom();
    // The draw may be empty, hold a null entry or name an entry without a template. In each case
    // the present model stays on.
    if (!info || !*info || !(*info)->Template()) return;
    auto* model = dynamic_cast<characters::HumanoidGraphic*>((*info)->Template()->Get(false));
    if (model) manager->SetHumanoidGraphic(model);
}

DishTableProvider* Humanoid_Customer::DishTables() const {
    return dishTables_.Get();
}

DiningSeatProvider* Humanoid_Customer::SeatProvider() const {
    return seats_.Get();
}

Register* Humanoid_Customer::CustomerRegister() const {
    return register_.Get();
}

CustomerStateMachine* Humanoid_Customer::StateMachine() {
    // Looked up on first use and then kept. A ref that is empty is looked up again on the next
    // call.
    if (!stateMachine_)
        stateMachine_ = platform::Ref<CustomerStateMachine>(GetComponent<CustomerStateMachine>());
    return stateMachine_.Get();
}

characters::Movement_NavMesh* Humanoid_Customer::Movement() {
    // Null when the customer has no movement or one of another type, so callers must check it.
    return dynamic_cast<characters::Movement_NavMesh*>(GetMovement());
}

CustomerItemHolder* Humanoid_Customer::ItemHolder() {
    if (!itemHolder_)
        itemHolder_ = platform::Ref<CustomerItemHolder>(GetComponent<CustomerItemHolder>());
    return itemHolder_.Get();
}

void Humanoid_Customer::OnCreated() {
    characters::Humanoid::OnCreated();
    // Called only to fill the cached refs early; the results are not needed here.
    StateMachine();
    ItemHolder();
}

}  // namespace bistro::customers
