/*
 * Builds the dining side of a restaurant from scene objects and links the pieces through
 * references set while each component is being added. Parts are made before whatever refers to
 * them: a line before its table or register, a table before its seats, and a customer's later
 * states before its earlier ones. Line serves both the serving tables and the register, and both
 * customer kinds start from CustomerBody and end in FinishCustomer. Dishes, plates, cash kinds and
 * model lists are passed as pointers or references and stay the caller's.
 */
#include "testkit/DiningScene.h"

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
#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "items/DishInfo.h"
#include "items/Formation_Grid.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testkit/Characters.h"
#include "testkit/SceneObjects.h"

namespace bistro::testkit {

using namespace bistro::customers;

customers::CustomerQueue* Line(platform::Scene& scene, const std::string& name, glm::vec3 head,
                               glm::vec3 facing, int slots, float spacing) {
    // The grid is centred on its object, so the object goes half the line's length behind the
    // head. Four slots 1 m apart give half = 1.5: with the head at z = 0 and facing +z, the centre
    // is at z = -1.5 and the slots are at 0, -1, -2 and -3. `facing` must have length 1, or this
    // offset no longer matches the spacing.
    const float half = 0.5f * static_cast<float>(slots - 1) * spacing;
    platform::SceneObject* o = Object(scene, name, head - facing * half);
    // The object looks down the line, opposite to the customers, so that slot numbers grow away
    // from the head.
    o->transform().SetForward(-facing);
    items::Formation_Grid* grid = Grid(o, 1, slots, glm::vec3(spacing));
    return o->AddComponentWith<CustomerQueue>(
        [&](CustomerQueue& q) { q.customerFormation = platform::Ref<items::Formation>(grid); });
}

customers::DishTable* ServingTable(platform::Scene& scene, const std::string& name,
                                   items::DishInfo& dish, glm::vec3 at,
                                   const ServingTableSpec& spec) {
    platform::SceneObject* o = Object(scene, name, at);
    // The 20 cells match the default capacity; a spec with another capacity leaves the grid as it
    // is.
    items::Formation_Grid* grid = Grid(o, 4, 5);
    auto* holder = o->AddComponentWith<items::TypedItemHolder>([&](items::TypedItemHolder& h) {
        h.capacity = spec.capacity;
        h.formation = platform::Ref<items::Formation>(grid);
    });
    // The line is an object of its own in the scene, not a child of the table, so moving the table
    // later leaves the line behind. With the default facing, a table at z = 0 has its head at z =
    // -1.
    CustomerQueue* queue =
        Line(scene, name + "Line", at - spec.lineFacing, spec.lineFacing, spec.lineSlots);
    auto* image = Child(scene, o, "Icon", {0, 2, 0})->AddComponent<platform::Image>();
    return o->AddComponentWith<DishTable>([&](DishTable& t) {
        // Kept by address, so the dish kind must outlive the table.
        t.dish = &dish;
        t.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
        t.queue = platform::Ref<CustomerQueue>(queue);
        t.dishIcon = platform::Ref<platform::Image>(image);
    });
}

customers::DiningSeat* Seat(platform::Scene& scene, customers::DiningTable* table, int side,
                            items::ItemInfo* dirtyPlate) {
    // The side is used as a sign that mirrors the x offsets about the table's centre: the stand is
    // at -1.2 for the west seat and +1.2 for the east one. Other values would scale the distances
    // too.
    const float s = static_cast<float>(side);
    platform::SceneObject* o = Child(scene, &table->sceneObject(), side < 0 ? "SeatW" : "SeatE");
    platform::SceneObject* stand = Child(scene, o, "Stand", {s * 1.2f, 0, 0});
    // Points back to the table: side -1 gives (1, 0, 0), so the western customer looks east.
    stand->transform().SetForward(glm::vec3(-s, 0, 0));
    platform::SceneObject* plates = Child(scene, o, "Plates", {s * 0.4f, 0.8f, 0});
    auto* holder = plates->AddComponentWith<DiningSeatItemHolder>([&](DiningSeatItemHolder& h) {
        h.capacity = 20;
        // The grid goes on the same object as the holder, and is made inside the callback so that
        // it is there before the holder's hooks run.
        h.formation = platform::Ref<items::Formation>(Grid(plates, 2, 5));
    });
    platform::SceneObject* chair = Child(scene, o, "Chair", {s * 0.9f, 0, 0});
    platform::SceneObject* out = Child(scene, o, "ChairOut", {0, 0, 0.5f});
    // Each seat has its own cash, kept out of the save so that one test's payments do not reach
    // it.
    auto* money = Child(scene, o, "Cash")
                      ->AddComponentWith<economy::ResourceManager>(
                          [](economy::ResourceManager& m) { m.save = false; });
    return o->AddComponentWith<DiningSeat>([&](DiningSeat& seat) {
        seat.customerPosition = platform::Ref<platform::SceneObject>(stand);
        seat.itemHolder = platform::Ref<DiningSeatItemHolder>(holder);
        seat.dirtyDishInfo = dirtyPlate;
        seat.resourceManager = platform::Ref<economy::ResourceManager>(money);
        seat.graphics = platform::Ref<platform::SceneObject>(chair);
        seat.graphicsSittingPosition = platform::Ref<platform::SceneObject>(out);
        seat.moveGraphicsDuration = 0.2f;
    });
}

customers::DiningTable* DiningTable(platform::Scene& scene, const std::string& name, glm::vec3 at,
                                    items::ItemInfo* dirtyPlate,
                                    customers::DiningSeat* (&seats)[2]) {
    // The class needs its namespace here, because the plain name finds this function first;
    // Register below has the same need.
    auto* table = Object(scene, name, at)->AddComponent<customers::DiningTable>();
    // Seats are parented to the table's object, so the table is made first and its seat list is
    // filled last. The caller's array gets the same two seats in the same order, west at 0 and
    // east at 1.
    seats[0] = Seat(scene, table, -1, dirtyPlate);
    seats[1] = Seat(scene, table, +1, dirtyPlate);
    table->seats = {platform::Ref<DiningSeat>(seats[0]), platform::Ref<DiningSeat>(seats[1])};
    return table;
}

customers::DishTableProvider* DishTables(platform::Scene& scene,
                                         const std::vector<customers::DishTable*>& tables) {
    return scene.CreateObject("DishTables")
        ->AddComponentWith<DishTableProvider>([&](DishTableProvider& p) {
            // The tables keep the order of the argument, and the list is complete before the
            // provider's hooks run.
            for (customers::DishTable* t : tables) p.tables.emplace_back(t);
        });
}

customers::DiningSeatProvider* Seats(platform::Scene& scene,
                                     const std::vector<customers::DiningTable*>& tables) {
    return scene.CreateObject("Seats")->AddComponentWith<DiningSeatProvider>(
        [&](DiningSeatProvider& p) {
            // Filled like the list in DishTables; the seats themselves are reached through each
            // table.
            for (customers::DiningTable* t : tables) p.tables.emplace_back(t);
        });
}

customers::Register* Register(platform::Scene& scene, glm::vec3 at, const RegisterSpec& spec) {
    platform::SceneObject* o = Object(scene, "Register", at);
    auto* cash = Child(scene, o, "Cash")
                     ->AddComponentWith<economy::ResourceManager>(
                         [](economy::ResourceManager& m) { m.save = false; });
    // Stays null unless the spec asks for a spot, and the register's cashierPosition is then left
    // unset.
    platform::SceneObject* spot = nullptr;
    if (spec.cashierSpot) {
        spot = Object(scene, "CashierSpot", at + glm::vec3(0.8f, 0, 0));
        spot->transform().SetForward(glm::vec3(-1, 0, 0));
    }
    const glm::vec3 facing(0, 0, 1);
    // A register at z = 0 has the head of its line at z = -1 and, with four slots, the last
    // customer at z = -4.
    CustomerQueue* queue = Line(scene, "RegisterLine", at - facing, facing, spec.lineSlots);
    return o->AddComponentWith<customers::Register>([&](customers::Register& r) {
        r.queue = platform::Ref<CustomerQueue>(queue);
        r.resourceManager = platform::Ref<economy::ResourceManager>(cash);
        r.processInterval = spec.processInterval;
        if (spot) r.cashierPosition = platform::Ref<platform::SceneObject>(spot);
    });
}

economy::ResourceManager* RegisterCash(customers::Register* reg) {
    // Gives the manager on the register's "Cash" child, so a test can read the takings without
    // searching the scene. `reg` must not be null.
    return reg->resourceManager.Get();
}

platform::SceneObject* CustomerBody(platform::Scene& scene, const std::string& name) {
    // Uses WalkerBody's own speeds and leaves the body at the origin, still switched off.
    platform::SceneObject* o = WalkerBody(scene, name);
    // A single cell serves up to 20 carried items, unlike the wider grids of tables and seats.
    items::Formation_Grid* grid = Grid(Child(scene, o, "Hands", {0, 1, 0.4f}), 1, 1);
    o->AddComponentWith<CustomerItemHolder>([&](CustomerItemHolder& h) {
        h.capacity = 20;
        h.formation = platform::Ref<items::Formation>(grid);
    });
    // Icon and label are children of the bubble, so the one object given as the popup's content
    // holds both.
    platform::SceneObject* bubble = Child(scene, o, "Bubble", {0, 2.2f, 0});
    auto* image = Child(scene, bubble, "Icon")->AddComponent<platform::Image>();
    auto* label = Child(scene, bubble, "Label")->AddComponent<platform::Text>();
    o->AddComponentWith<CustomerPopup>([&](CustomerPopup& p) {
        p.content = platform::Ref<platform::SceneObject>(bubble);
        p.icon = platform::Ref<platform::Image>(image);
        p.text = platform::Ref<platform::Text>(label);
    });
    return o;
}

customers::Humanoid_Customer* FinishCustomer(platform::SceneObject* body,
                                             customers::CustomerState* first,
                                             const DiningKinds& kinds, int poolSize) {
    // `first` must already be on the body, so the callers add their states before coming here. The
    // body is not switched on: it stays a template.
    body->AddComponentWith<CustomerStateMachine>(
        [&](CustomerStateMachine& m) { m.initialState = platform::Ref<CustomerState>(first); });
    return body->AddComponentWith<Humanoid_Customer>([&](Humanoid_Customer& c) {
        // Looks up the popup that CustomerBody added; a body built another way needs one before
        // this call.
        c.popup = platform::Ref<CustomerPopup>(body->GetComponent<CustomerPopup>());
        c.graphicInfoList = kinds.models;
        if (poolSize > 0) c.initialPoolSize = poolSize;
    });
}

customers::Humanoid_Customer* RegularCustomer(platform::Scene& scene, const std::string& name,
                                              const DiningKinds& kinds,
                                              const RegularCustomerSpec& spec) {
    platform::SceneObject* o = CustomerBody(scene, name);
    // The states are added in reverse of the order they run in, because each one's nextState must
    // refer to an existing component. A customer goes from get to eat to checkout, and checkout is
    // given no next state.
    auto* checkout = o->AddComponentWith<CustomerState_Checkout>([&](CustomerState_Checkout& s) {
        s.cash = kinds.cash;
        s.checkoutIcon = "CheckoutIcon";
        s.extraPaymentPerDish = 1;
    });
    auto* eat = o->AddComponentWith<CustomerState_Eat>([&](CustomerState_Eat& s) {
        s.seatIcon = "SeatIcon";
        s.hungryIcon = "HungryIcon";
        s.dirtyDishInfo = kinds.dirtyPlate;
        s.cash = kinds.cash;
        // The amount is fixed at 3 while the probability comes from the spec, so tests vary only
        // how likely a tip is.
        s.tipAmount = 3;
        s.tipProbability = spec.tipProbability;
        s.nextState = platform::Ref<CustomerState>(checkout);
    });
    auto* get = o->AddComponentWith<CustomerState_GetDishes>(
        [&](CustomerState_GetDishes& s) { s.nextState = platform::Ref<CustomerState>(eat); });
    return FinishCustomer(o, get, kinds, spec.poolSize);
}

customers::Humanoid_Customer* AllCustomer(platform::Scene& scene, const std::string& name,
                                          const DiningKinds& kinds) {
    platform::SceneObject* o = CustomerBody(scene, name);
    // Chained backwards as in RegularCustomer, but this state keeps its own defaults. No tip or
    // dirty plate is set for this kind, so kinds.dirtyPlate goes unused.
    auto* checkout = o->AddComponent<CustomerState_Checkout_All>();
    auto* eat = o->AddComponentWith<CustomerState_Eat_All>([&](CustomerState_Eat_All& s) {
        s.seatIcon = "SeatIcon";
        s.hungryIcon = "HungryIcon";
        s.cash = kinds.cash;
        s.nextState = platform::Ref<CustomerState>(checkout);
    });
    auto* get = o->AddComponentWith<CustomerState_GetDishes_All>(
        [&](CustomerState_GetDishes_All& s) { s.nextState = platform::Ref<CustomerState>(eat); });
    // No pool size is passed, so the customer keeps its default.
    return FinishCustomer(o, get, kinds);
}

}  // namespace bistro::testkit
