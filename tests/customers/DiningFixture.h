/*
 * Builds a complete dining scene in the constructor, so a test only has to stock tables, spawn
 * customers and step frames. Assets come first, then furniture with its queues, then the customer
 * templates, because each later part points at earlier ones. Stock() fills a serving table, and
 * Spawn() makes a customer from a template and hands it the shared dish tables, seats and
 * register. IsIn(), AnimatorOf() and Now() then let a test observe the customer. The raw pointers
 * kept here are handles to objects made through the scene and the asset store, and the fixture
 * does not delete them.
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

namespace bistro::customers::test {

struct DiningFixture : bistro::test::HumanoidFixture {
    static constexpr float kEntranceX = -6.0f;

    // These references are bound by member initializers, which run before the constructor body and
    // after the base class has set up app.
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
    // Filled by Table(): index 0 is the west seat and index 1 the east seat.
    DiningSeat* seats[2] = {nullptr, nullptr};
    DiningSeatProvider* seatProvider = nullptr;
    Register* reg = nullptr;
    economy::ResourceManager* registerCash = nullptr;
    Humanoid_Customer* regularTemplate = nullptr;
    Humanoid_Customer* allTemplate = nullptr;
    // Spawn() repeats this point as its default position, so the two have to be changed together.
    const glm::vec3 entrance{kEntranceX, 0, -6};

    DiningFixture() {
        platform::RegisterUiClasses();
        platform::RegisterNavClasses();
        frame::RegisterFrameEventClasses();
        economy::RegisterEconomyClasses();
        RegisterCustomersClasses();
        cash.id = "cash";
        guest.graphicTemplate =
            platform::Ref<characters::HumanoidGraphic>(ModelTemplate("GuestModel"));
        // With a single entry in the list, the model a customer gets does not depend on how one is
        // picked.
        models.value = {&guest};
        burger = &DishKind("Burger", 5);
        fries = &DishKind("Fries", 7);
        plate = &Kind("DirtyPlate");

        Floor(14, 14);
        Surface();
        // The two lines start one metre south of their tables, so their slots are at z = 4, 3, 2
        // and 1, at x = -3 and x = 3.
        burgerTable = ServingTable("BurgerTable", *burger, {-3, 0, 5});
        friesTable = ServingTable("FriesTable", *fries, {3, 0, 5});
        dishTables = scene.CreateObject("DishTables")
                         ->AddComponentWith<DishTableProvider>([&](DishTableProvider& p) {
                             p.tables = {platform::Ref<DishTable>(burgerTable),
                                         platform::Ref<DishTable>(friesTable)};
                         });
        // Passes the seats member by reference, so both seat pointers are set when this call
        // returns.
        diningTable = Table("DiningTable", {0, 0, -1}, seats);
        seatProvider = scene.CreateObject("Seats")->AddComponentWith<DiningSeatProvider>(
            [&](DiningSeatProvider& p) { p.tables = {platform::Ref<DiningTable>(diningTable)}; });
        BuildRegister({5, 0, 0});
        // The templates come last and use cash, plate and models, which must be filled in by now.
        regularTemplate = RegularTemplate("Regular");
        allTemplate = AllTemplate("AllCustomer");
    }

    // Makes a dish asset together with the scene object its servings are created from. The name
    // also serves as the id and as the stem of the icon name, so "Burger" gets "BurgerIcon".
    items::DishInfo& DishKind(const std::string& name, int price) {
        auto& kind = app.assets().Create<items::DishInfo>(name);
        kind.id = name;
        kind.icon = name + "Icon";
        kind.price = price;
        platform::SceneObject* o = scene.CreateObject(name);
        // Switched off before the component is added, so the template itself never takes part in
        // the scene as a dish.
        o->SetActive(false);
        auto* t = o->AddComponent<items::Dish>();
        // The link goes both ways: the dish knows its kind, and the kind finds its template, which
        // Stock() uses to create servings.
        t->itemInfo = &kind;
        kind.itemTemplate = platform::Ref<items::Dish>(t);
        return kind;
    }

    // The position is in the parent's own space, so a child of a turned or moved object turns and
    // moves with it.
    platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name,
                                 glm::vec3 local = {}) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        o->transform().SetLocalPosition(local);
        return o;
    }

    items::Formation_Grid* Grid(platform::SceneObject* o, int x, int y,
                                glm::vec3 cell = glm::vec3(0.3f)) {
        return o->AddComponentWith<items::Formation_Grid>([&](items::Formation_Grid& g) {
            g.gridSize = {x, y};
            g.cellSize = cell;
        });
    }

    // Four slots one metre apart running south from `head`; the line faces north (+z).
    CustomerQueue* Line(const std::string& name, glm::vec3 head) {
        platform::SceneObject* o = scene.CreateObject(name);
        // Four slots one metre apart span three metres, so the grid's centre lies 1.5 m behind the
        // head. For a head at z = 4 the centre is at 2.5 and the slots run from 4 down to 1.
        o->transform().SetPosition(head + glm::vec3(0, 0, -1.5f));
        // The half turn puts the first slot at the north end; without it the head of the line
        // would be at the far end from the table.
        o->transform().SetEulerAngles(glm::vec3(0, 180, 0));
        items::Formation_Grid* grid = Grid(o, 1, 4, glm::vec3(1.0f));
        return o->AddComponentWith<CustomerQueue>(
            [&](CustomerQueue& q) { q.customerFormation = platform::Ref<items::Formation>(grid); });
    }

    DishTable* ServingTable(const std::string& name, items::DishInfo& dish, glm::vec3 at) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        // Four by five cells match the holder's capacity of 20, so the two numbers should be
        // changed together.
        items::Formation_Grid* grid = Grid(o, 4, 5);
        auto* holder = o->AddComponentWith<items::TypedItemHolder>([&](items::TypedItemHolder& h) {
            h.capacity = 20;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        // The queue must exist before the DishTable is configured, since the lambda below stores a
        // reference to it.
        CustomerQueue* queue = Line(name + "Line", at + glm::vec3(0, 0, -1));
        platform::SceneObject* icon = Child(o, "Icon", {0, 2, 0});
        auto* image = icon->AddComponent<platform::Image>();
        return o->AddComponentWith<DishTable>([&](DishTable& t) {
            t.dish = &dish;
            t.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
            t.queue = platform::Ref<CustomerQueue>(queue);
            t.dishIcon = platform::Ref<platform::Image>(image);
        });
    }

    // A seat west of `tableCenter` (side -1) or east of it (side +1); the customer stands
    // there facing the table.
    DiningSeat* Seat(DiningTable* table, int side) {
        // The seat object sits at the table's centre, and the offsets below are measured from
        // there. With side = -1 the customer stands at x = -1.2 and faces +x, towards the table.
        platform::SceneObject* o = Child(&table->sceneObject(), side < 0 ? "SeatW" : "SeatE");
        platform::SceneObject* stand = Child(o, "Stand", {side * 1.2f, 0, 0});
        stand->transform().SetForward(glm::vec3(-side, 0, 0));
        platform::SceneObject* plates = Child(o, "Plates", {side * 0.4f, 0.8f, 0});
        auto* holder = plates->AddComponentWith<DiningSeatItemHolder>([&](DiningSeatItemHolder& h) {
            h.capacity = 20;
            h.formation = platform::Ref<items::Formation>(Grid(plates, 2, 5));
        });
        platform::SceneObject* chair = Child(o, "Chair", {side * 0.9f, 0, 0});
        platform::SceneObject* out = Child(o, "ChairOut", {0, 0, 0.5f});
        // Each seat has its own cash pile, separate from the register's, so a test can tell where
        // a payment landed. Saving is switched off for both kinds.
        auto* money = Child(o, "Cash")->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        return o->AddComponentWith<DiningSeat>([&](DiningSeat& s) {
            s.customerPosition = platform::Ref<platform::SceneObject>(stand);
            s.itemHolder = platform::Ref<DiningSeatItemHolder>(holder);
            s.dirtyDishInfo = plate;
            s.resourceManager = platform::Ref<economy::ResourceManager>(money);
            s.graphics = platform::Ref<platform::SceneObject>(chair);
            s.graphicsSittingPosition = platform::Ref<platform::SceneObject>(out);
            // At 0.02 s a frame, the chair's move takes ten frames.
            s.moveGraphicsDuration = 0.2f;
        });
    }

    // The array reference accepts only an array of exactly two pointers, which matches the two
    // seats made here.
    DiningTable* Table(const std::string& name, glm::vec3 at, DiningSeat* (&made)[2]) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        // Seat() parents each seat to the table, so the table has to exist first and its seat list
        // is assigned afterwards.
        auto* table = o->AddComponent<DiningTable>();
        made[0] = Seat(table, -1);
        made[1] = Seat(table, +1);
        table->seats = {platform::Ref<DiningSeat>(made[0]), platform::Ref<DiningSeat>(made[1])};
        return table;
    }

    void BuildRegister(glm::vec3 at) {
        platform::SceneObject* o = scene.CreateObject("Register");
        o->transform().SetPosition(at);
        // Stored in the member before the Register is configured, because the lambda below reads
        // registerCash.
        registerCash = Child(o, "Cash")->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        CustomerQueue* queue = Line("RegisterLine", at + glm::vec3(0, 0, -1));
        reg = o->AddComponentWith<Register>([&](Register& r) {
            r.queue = platform::Ref<CustomerQueue>(queue);
            r.resourceManager = platform::Ref<economy::ResourceManager>(registerCash);
            // One second is 50 frames, which a test has to allow for each processing step at the
            // register.
            r.processInterval = 1.0f;
        });
    }

    // The parts every customer has: body, agent, walking, model manager, hands and popup.
    platform::SceneObject* CustomerBody(const std::string& name) {
        platform::SceneObject* o = scene.CreateObject(name);
        // The object is inactive before it gets any component and stays so; customers in play are
        // the ones made from it by Spawn().
        o->SetActive(false);
        o->AddComponent<platform::RigidBody>();
        o->AddComponent<platform::NavMeshAgent>();
        o->AddComponentWith<characters::Movement_NavMesh>([](characters::Movement_NavMesh& m) {
            // At 0.02 s a frame this is 0.07 m per frame, so a metre of walking takes about 15
            // frames plus any turning.
            m.linearSpeed = 3.5f;
            m.angularSpeed = 360.0f;
        });
        o->AddComponent<characters::HumanoidGraphicManager>();
        platform::SceneObject* hands = Child(o, "Hands", {0, 1, 0.4f});
        items::Formation_Grid* grid = Grid(hands, 1, 1);
        o->AddComponentWith<CustomerItemHolder>([&](CustomerItemHolder& h) {
            h.capacity = 20;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        platform::SceneObject* bubble = Child(o, "Bubble", {0, 2.2f, 0});
        auto* image = Child(bubble, "Icon")->AddComponent<platform::Image>();
        auto* label = Child(bubble, "Label")->AddComponent<platform::Text>();
        o->AddComponentWith<CustomerPopup>([&](CustomerPopup& p) {
            p.content = platform::Ref<platform::SceneObject>(bubble);
            p.icon = platform::Ref<platform::Image>(image);
            p.text = platform::Ref<platform::Text>(label);
        });
        return o;
    }

    // Completes a template once its states are in place. The object must come from CustomerBody(),
    // because the popup is looked up on it here, and first is the state the machine starts in.
    Humanoid_Customer* Finish(platform::SceneObject* o, CustomerState* first) {
        o->AddComponentWith<CustomerStateMachine>(
            [&](CustomerStateMachine& m) { m.initialState = platform::Ref<CustomerState>(first); });
        return o->AddComponentWith<Humanoid_Customer>([&](Humanoid_Customer& c) {
            c.popup = platform::Ref<CustomerPopup>(o->GetComponent<CustomerPopup>());
            c.graphicInfoList = &models;
        });
    }

    Humanoid_Customer* RegularTemplate(const std::string& name) {
        platform::SceneObject* o = CustomerBody(name);
        // The states are added in reverse, since each nextState needs a state that already exists.
        // A customer runs them as get dishes, eat, checkout.
        auto* checkout =
            o->AddComponentWith<CustomerState_Checkout>([&](CustomerState_Checkout& s) {
                s.cash = &cash;
                s.checkoutIcon = "CheckoutIcon";
                s.extraPaymentPerDish = 1;
            });
        auto* eat = o->AddComponentWith<CustomerState_Eat>([&](CustomerState_Eat& s) {
            s.seatIcon = "SeatIcon";
            s.hungryIcon = "HungryIcon";
            s.dirtyDishInfo = plate;
            s.cash = &cash;
            s.tipAmount = 3;
            // A probability of one takes chance out of the tip, so a test can count on the amount
            // of 3.
            s.tipProbability = 1.0f;
            s.nextState = platform::Ref<CustomerState>(checkout);
        });
        auto* get = o->AddComponentWith<CustomerState_GetDishes>(
            [&](CustomerState_GetDishes& s) { s.nextState = platform::Ref<CustomerState>(eat); });
        return Finish(o, get);
    }

    Humanoid_Customer* AllTemplate(const std::string& name) {
        platform::SceneObject* o = CustomerBody(name);
        // The same reversed chain as for the regular customer, but built from the _All states; no
        // tip, dirty dish or extra payment is configured on them.
        auto* checkout = o->AddComponent<CustomerState_Checkout_All>();
        auto* eat = o->AddComponentWith<CustomerState_Eat_All>([&](CustomerState_Eat_All& s) {
            s.seatIcon = "SeatIcon";
            s.hungryIcon = "HungryIcon";
            s.cash = &cash;
            s.nextState = platform::Ref<CustomerState>(checkout);
        });
        auto* get =
            o->AddComponentWith<CustomerState_GetDishes_All>([&](CustomerState_GetDishes_All& s) {
                s.nextState = platform::Ref<CustomerState>(eat);
            });
        return Finish(o, get);
    }

    // Keeps the dishes in the order given. For example, {{burger, 2}, {fries, 1}} has a price of 2
    // x 5 + 1 x 7 = 17 and three dishes.
    static CustomerOrder Order(std::vector<std::pair<items::DishInfo*, int>> items) {
        CustomerOrder order;
        for (auto [dish, count] : items) order.Items.emplace_back(dish, count);
        return order;
    }

    // The default position is spelled out because a default argument cannot use the non-static
    // member entrance. The quaternion is given with w first, so it is the identity and the
    // customer starts unturned.
    Humanoid_Customer* Spawn(Humanoid_Customer* customerTemplate, CustomerOrder order,
                             glm::vec3 at = glm::vec3(kEntranceX, 0, -6)) {
        return Humanoid_Customer::Create(customerTemplate, at, glm::quat(1, 0, 0, 0),
                                         std::move(order), dishTables, seatProvider, reg);
    }

    // Servings put straight onto a table, as a refill would.
    void Stock(DishTable* table, int count) {
        // Each serving is created from the dish's own template, so it matches what the table
        // holds. A table takes 20; an add that fails ends this function, but the calling test
        // carries on, since ASSERT_TRUE only returns from here.
        for (int i = 0; i < count; ++i) {
            items::IItem* item = table->dish->Template()->Create();
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(item, table->itemHolder.Get()));
        }
    }

    template <class S>
    static bool IsIn(Humanoid_Customer* c) {
        CustomerStateMachine* m = c->StateMachine();
        // The cast also accepts classes derived from S. A customer without a machine or without a
        // current state gives false instead of a crash.
        return m && dynamic_cast<S*>(m->CurrentState()) != nullptr;
    }
    static platform::Animator* AnimatorOf(Humanoid_Customer* c) {
        characters::HumanoidGraphic* g = c->GetGraphicManager()->GetHumanoidGraphic();
        // Null as long as the customer has no model, so callers should check the result before
        // using it.
        return g ? g->GetAnimator() : nullptr;
    }
    // Narrowed to float so that it can be compared directly with the float durations used in this
    // fixture.
    float Now() const { return static_cast<float>(app.time().time); }
};

}  // namespace bistro::customers::test
