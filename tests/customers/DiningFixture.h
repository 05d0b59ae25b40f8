/*
 * Gives customer tests a complete, wired restaurant whose parts can be reached as members. The
 * constructor works from the bottom up: class registration, then item kinds, then floor and
 * furniture, then the providers that list the furniture, and last the customer templates. Most
 * building is passed on to the testkit helpers, with thin wrappers here that fill in the scene and
 * the shared kinds. A test usually stocks a table, spawns a customer from a template with an
 * order, and steps frames while asking which state the customer is in.
 */
#pragma once
// A small restaurant built in code on a 14 x 14 m floor with a navigation mesh: two serving
// tables (burgers on the left, fries on the right) with their lines, a dining table with two
// seats, a register with its line and cash, and inactive customer templates (a regular one
// and an all-customer) wired as the level data wires them. Frames are the fixed 0.02 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Checkout.h"
#include "customers/CustomerState_Checkout_All.h"
#include "customers/CustomerState_Eat.h"
#include "customers/CustomerState_Eat_All.h"
#include "customers/CustomerState_GetDishes.h"
#include "customers/CustomerState_GetDishes_All.h"
#include "customers/CustomersClasses.h"
#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "economy/EconomyClasses.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "frame/events/FrameEventClasses.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "platform/nav/NavClasses.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiClasses.h"
#include "testkit/DiningScene.h"
#include "testkit/ItemKinds.h"
#include "testkit/SceneObjects.h"

namespace bistro::customers::test {

struct DiningFixture : bistro::test::HumanoidFixture {
    static constexpr float kEntranceX = -6.0f;

    // The assets are references created with the members, so they exist before the constructor
    // body runs; the application they come from belongs to the base fixture, which is built
    // earlier still.
    economy::ResourceInfo_Generic& cash =
        app.assets().Create<economy::ResourceInfo_Generic>("Cash");
    characters::HumanoidGraphicInfo& guest =
        app.assets().Create<characters::HumanoidGraphicInfo>("Guest");
    characters::ScriptableHumanoidGraphicInfoList& models =
        app.assets().Create<characters::ScriptableHumanoidGraphicInfoList>("Guests");
    items::DishInfo* burger = nullptr;
    items::DishInfo* fries = nullptr;
    items::ItemInfo* plate = nullptr;

    DishTable* burgerTable = nullptr;
    DishTable* friesTable = nullptr;
    DishTableProvider* dishTables = nullptr;
    DiningTable* diningTable = nullptr;
    // Filled by the Table call in the constructor; index 0 and 1 are the two seats of the dining
    // table.
    DiningSeat* seats[2] = {nullptr, nullptr};
    DiningSeatProvider* seatProvider = nullptr;
    Register* reg = nullptr;
    economy::ResourceManager* registerCash = nullptr;
    Humanoid_Customer* regularTemplate = nullptr;
    Humanoid_Customer* allTemplate = nullptr;
    const glm::vec3 entrance{kEntranceX, 0, -6};

    DiningFixture() {
        platform::RegisterUiClasses();
        platform::RegisterNavClasses();
        frame::RegisterFrameEventClasses();
        economy::RegisterEconomyClasses();
        RegisterCustomersClasses();
        // The kinds come before the furniture and the templates because those take them as
        // arguments. Until plate is assigned, Kinds() would hand out a null plate.
        cash.id = "cash";
        guest.graphicTemplate =
            platform::Ref<characters::HumanoidGraphic>(ModelTemplate("GuestModel"));
        models.value = {&guest};
        burger = &DishKind("Burger", 5);
        fries = &DishKind("Fries", 7);
        plate = &Kind("DirtyPlate");

        Floor(14, 14);
        Surface();
        burgerTable = ServingTable("BurgerTable", *burger, {-3, 0, 5});
        friesTable = ServingTable("FriesTable", *fries, {3, 0, 5});
        // The providers receive pointers to finished tables, so the tables have to be built first.
        // The order of this list matters to lookups, which take the first active table for a dish.
        dishTables = testkit::DishTables(scene, {burgerTable, friesTable});
        diningTable = Table("DiningTable", {0, 0, -1}, seats);
        seatProvider = testkit::Seats(scene, {diningTable});
        BuildRegister({5, 0, 0});
        regularTemplate = RegularTemplate("Regular");
        allTemplate = AllTemplate("AllCustomer");
    }

    // What the seats and the customers are given.
    testkit::DiningKinds Kinds() { return {&cash, plate, &models}; }

    items::DishInfo& DishKind(const std::string& name, int price) {
        return testkit::MenuDish(app, scene, name, price);
    }

    platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name,
                                 glm::vec3 local = {}) {
        return testkit::Child(scene, parent, name, local);
    }

    items::Formation_Grid* Grid(platform::SceneObject* o, int x, int y,
                                glm::vec3 cell = glm::vec3(0.3f)) {
        return testkit::Grid(o, x, y, cell);
    }

    DishTable* ServingTable(const std::string& name, items::DishInfo& dish, glm::vec3 at) {
        return testkit::ServingTable(scene, name, dish, at);
    }

    // A seat west of `tableCenter` (side -1) or east of it (side +1); the customer stands
    // there facing the table.
    DiningSeat* Seat(DiningTable* table, int side) {
        return testkit::Seat(scene, table, side, plate);
    }

    // The parameter is a reference to an array of exactly two pointers, which the call fills with
    // the new seats; a plain pointer would lose the size.
    DiningTable* Table(const std::string& name, glm::vec3 at, DiningSeat* (&made)[2]) {
        return testkit::DiningTable(scene, name, at, plate, made);
    }

    // Sets both members, and in this order, because the cash store is looked up from the finished
    // register.
    void BuildRegister(glm::vec3 at) {
        reg = testkit::Register(scene, at);
        registerCash = testkit::RegisterCash(reg);
    }

    // The parts every customer has: body, agent, walking, model manager, hands and popup.
    platform::SceneObject* CustomerBody(const std::string& name) {
        return testkit::CustomerBody(scene, name);
    }

    Humanoid_Customer* Finish(platform::SceneObject* o, CustomerState* first) {
        return testkit::FinishCustomer(o, first, Kinds());
    }

    Humanoid_Customer* RegularTemplate(const std::string& name) {
        return testkit::RegularCustomer(scene, name, Kinds());
    }

    Humanoid_Customer* AllTemplate(const std::string& name) {
        return testkit::AllCustomer(scene, name, Kinds());
    }

    // Keeps the items in the order given, so Order({{burger, 2}, {fries, 1}}) asks for two burgers
    // and then one fries.
    static CustomerOrder Order(const std::vector<std::pair<items::DishInfo*, int>>& items) {
        CustomerOrder order;
        for (auto [dish, count] : items) order.Items.emplace_back(dish, count);
        return order;
    }

    // The default position repeats the entrance coordinates because a default argument cannot read
    // a non-static member; change both together. The customer is tied to this fixture's providers
    // and register, so changes a test makes to them affect it too.
    Humanoid_Customer* Spawn(Humanoid_Customer* customerTemplate, CustomerOrder order,
                             glm::vec3 at = glm::vec3(kEntranceX, 0, -6)) {
        return Humanoid_Customer::Create(customerTemplate, at, glm::quat(1, 0, 0, 0),
                                         std::move(order), dishTables, seatProvider, reg);
    }

    // Servings put straight onto a table, as a refill would.
    void Stock(DishTable* table, int count) {
        // An assertion that fails leaves this function only, so a table that refuses an item ends
        // the stocking early and the calling test carries on with the failure recorded.
        for (int i = 0; i < count; ++i) {
            items::IItem* item = table->dish->Template()->Create();
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(item, table->itemHolder.Get()));
        }
    }

    template <class S>
    static bool IsIn(Humanoid_Customer* c) {
        // A customer without a state machine, or between states, counts as not being in the state.
        // The cast also accepts states derived from S, so asking for a base state matches its
        // subclasses as well.
        CustomerStateMachine* m = c->StateMachine();
        return m && dynamic_cast<S*>(m->CurrentState()) != nullptr;
    }
    static platform::Animator* AnimatorOf(Humanoid_Customer* c) {
        // Null while the customer has no model, so callers must check before using the animator.
        characters::HumanoidGraphic* g = c->GetGraphicManager()->GetHumanoidGraphic();
        return g ? g->GetAnimator() : nullptr;
    }
    float Now() const { return static_cast<float>(app.time().time); }
};

}  // namespace bistro::customers::test
