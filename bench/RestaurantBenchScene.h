#pragma once
// A restaurant crowd built in code for the benchmarks: square sections side by side on one
// walkable floor, each a small diner of its own for thirty customers (four serving
// tables with their lines, twelve two-seat dining tables, a register with its line and a
// cashier). Customers are pooled and wired as the level data wires them; between frames the
// benchmark keeps the serving tables stocked, clears the plates left on seats (the work of
// the shelvers and the cleaner) and sends a finished customer back in with a new order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Checkout.h"
#include "customers/CustomerState_Eat.h"
#include "customers/CustomerState_GetDishes.h"
#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DishTable.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "economy/ResourceInfo_Generic.h"
#include "game/Game.h"
#include "items/DishInfo.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/TypedItemHolder.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/nav/NavMeshSurface.h"
#include "staff/Humanoid_Cashier.h"
#include "testkit/Characters.h"
#include "testkit/DiningScene.h"
#include "testkit/ItemKinds.h"
#include "testkit/NavFloor.h"

namespace bistro::bench {

class CrowdRestaurant {
public:
    // A register serves one customer every second or so (the next in line walks up first);
    // thirty customers, each round taking some twenty-five seconds, stay about under it.
    static constexpr int kCustomersPerSection = 30;
    static constexpr float kSectionSize = 24.0f;
    static constexpr float kSectionPitch = 26.0f;  // two metres of floor between sections
    static constexpr int kDishKinds = 4;
    static constexpr double kArrivalInterval = 0.5;  // seconds
    static constexpr int kServingCapacity = 20;
    static constexpr int kServingLineSlots = 10;
    static constexpr int kRegisterLineSlots =
        20;  // lines have a slot a metre: agents keep 0.8 m apart

    // Where the customers are, for the benchmark's counters.
    struct StateCounts {
        int gettingDishes = 0;
        int eating = 0;
        int checkingOut = 0;
        int other = 0;  // between states or back in the pool
        // The longest single line across serving tables and registers, not a sum.
        int longestLine = 0;
        int cashiersAtWork = 0;
    };

    // The order of the calls matters. Assets needs sectionCount_ for its pool sizes, BuildSection
    // reads the dishes and the plate that Assets stores, and CustomerTemplate needs the cash,
    // plate and model list from there too. No customer enters here; the first ones come with the
    // first Tend.
    CrowdRestaurant(platform::Application& app, int customers, std::uint32_t seed)
        : app_(app), scene_(app.CreateScene("crowd")), rng_(seed), customers_(customers) {
        game::RegisterAllClasses();
        // Rounds up, so a started group of thirty gets a section of its own: 100 customers give
        // 129 / 30 = 4 sections, 1,000 give 1029 / 30 = 34. The lower bound of 1 matters for zero
        // customers, where columns_ would otherwise become 0 and be divided by.
        sectionCount_ = std::max(1, (customers + kCustomersPerSection - 1) / kCustomersPerSection);
        // Keeps the layout close to a square: 4 sections stand in 2 columns, 10 in 4, and 34 in 6,
        // since the root of 34 is about 5.8.
        columns_ = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sectionCount_))));
        Assets();
        Floor();
        for (int s = 0; s < sectionCount_; ++s) sections_.push_back(BuildSection(SectionCenter(s)));
        customerTemplate_ = CustomerTemplate(customers);
        // Finished() is asked of the class, not of one customer, so a single connection covers the
        // whole pool. The handler just counts: spawning here would reuse a customer in the very
        // frame it finished, which Tend takes care to avoid.
        finished_ = customers::Humanoid_Customer::Finished().Connect(
            [this](customers::Humanoid_Customer*) { ++finishedThisFrame_; });
        toArrive_ = customers;
    }

    // The floor the sections stand on, width by depth in metres, for that many customers.
    static glm::vec2 FloorSize(int customers) {
        const int sections =
            std::max(1, (customers + kCustomersPerSection - 1) / kCustomersPerSection);
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sections))));
        const int rows = (sections + columns - 1) / columns;
        return {static_cast<float>(columns) * kSectionPitch,
                static_cast<float>(rows) * kSectionPitch};
    }
    // The floor's mesh is built with cells this wide.
    static constexpr float kFloorCellSize = 0.2f;

    int SectionCount() const { return sectionCount_; }
    // Counts customers sent back in, not customers that finished, so it trails the finished events
    // by those still waiting in the two counters. The first arrivals are not included.
    std::int64_t Returned() const { return returned_; }

    // The helpers' work between frames: stock every serving table, clear every dirty seat,
    // and send each customer that finished back in. The crowd comes in over the first
    // frames, one customer a section every kArrivalInterval: all at once, they would reach
    // the register together and overflow its line.
    void Tend() {
        const double now = app_.time().time;
        for (; toArrive_ > 0 && now >= nextArrival_; nextArrival_ += kArrivalInterval) {
            for (int s = 0; s < sectionCount_ && toArrive_ > 0; ++s, --toArrive_)
                Spawn(sections_[static_cast<std::size_t>(s)]);
        }
        for (Section& s : sections_) {
            for (customers::DishTable* t : s.dishTables) {
                items::TypedItemHolder* h = t->itemHolder.Get();
                while (h->TotalItemCount() < h->Capacity() &&
                       items::ItemHelper::AddItemImmediate(t->dish->Template()->Create(), h)) {
                }
            }
            for (customers::DiningSeat* seat : s.seatProvider->GetDirtySeats()) {
                customers::DiningSeatItemHolder* plates = seat->ItemHolder();
                for (items::IItem* plate : plates->ForceReleaseAllItems())
                    plate->sceneObject().SetActive(false);
            }
        }
        // The pool takes an instance back in the frame after it was freed: sending it in
        // before that would grow the pool instead.
        for (; readyToReturn_ > 0; --readyToReturn_) {
            Spawn(sections_[static_cast<std::size_t>(nextSection_)]);
            nextSection_ = (nextSection_ + 1) % sectionCount_;
            ++returned_;
        }
        readyToReturn_ = finishedThisFrame_;
        finishedThisFrame_ = 0;
    }

    StateCounts Count() const {
        StateCounts c;
        for (customers::Humanoid_Customer* customer :
             app_.FindObjectsOfType<customers::Humanoid_Customer>()) {
            if (customer == customerTemplate_) continue;
            customers::CustomerStateMachine* m = customer->StateMachine();
            customers::CustomerState* state = m ? m->CurrentState() : nullptr;
            if (dynamic_cast<customers::CustomerState_GetDishes*>(state))
                ++c.gettingDishes;
            else if (dynamic_cast<customers::CustomerState_Eat*>(state))
                ++c.eating;
            else if (dynamic_cast<customers::CustomerState_Checkout*>(state))
                ++c.checkingOut;
            else
                ++c.other;
        }
        for (const Section& s : sections_) {
            c.longestLine =
                std::max(c.longestLine, static_cast<int>(s.reg->queue->PendingCustomers.size()));
            for (customers::DishTable* t : s.dishTables)
                c.longestLine =
                    std::max(c.longestLine, static_cast<int>(t->queue->PendingCustomers.size()));
            if (s.reg->IsCashierPresent()) ++c.cashiersAtWork;
        }
        return c;
    }

private:
    // A section's working parts, as plain pointers to components that live in the scene. Nothing
    // keeps the address of a Section itself, so sections_ may reallocate as it grows.
    struct Section {
        glm::vec3 center{0.0f};
        // In the order of dishes_: table i serves dish i.
        std::vector<customers::DishTable*> dishTables;
        customers::DishTableProvider* dishProvider = nullptr;
        customers::DiningSeatProvider* seatProvider = nullptr;
        customers::Register* reg = nullptr;
    };

    void Assets() {
        app_.assets().Create<items::ItemHelperData>("ItemHelperData").moveDuration = 0.25f;
        cash_ = &app_.assets().Create<economy::ResourceInfo_Generic>("Cash");
        cash_->id = "cash";
        auto& controller = app_.assets().Create<platform::AnimatorController>("HumanoidController");
        platform::AnimatorState run;
        run.name = "Locomotion";
        controller.states = {run};
        // The customers' model: an animator on a rig, pooled as a level keeps its originals.
        auto& guest = app_.assets().Create<characters::HumanoidGraphicInfo>("Guest");
        guest.graphicTemplate = platform::Ref<characters::HumanoidGraphic>(testkit::ModelTemplate(
            scene_, "GuestModel", controller, {customers_, glm::vec3(0.0f)}));
        models_ = &app_.assets().Create<characters::ScriptableHumanoidGraphicInfoList>("Guests");
        models_->value = {&guest};

        const char* names[kDishKinds] = {"Burger", "Fries", "Salad", "Milkshake"};
        for (int i = 0; i < kDishKinds; ++i)
            dishes_.push_back(
                &testkit::MenuDish(app_, scene_, names[i], 5 + i, 32 * sectionCount_));
        plate_ = &testkit::ItemKind(app_, scene_, "DirtyPlate", 32 * sectionCount_);
    }

    glm::vec3 SectionCenter(int s) const {
        const int rows = (sectionCount_ + columns_ - 1) / columns_;
        const float x =
            (static_cast<float>(s % columns_) - 0.5f * static_cast<float>(columns_ - 1)) *
            kSectionPitch;
        const float z = (static_cast<float>(s / columns_) - 0.5f * static_cast<float>(rows - 1)) *
                        kSectionPitch;
        return {x, 0.0f, z};
    }

    void Floor() {
        const glm::vec2 size = FloorSize(customers_);
        testkit::NavFloor(scene_, size.x, size.y);
        testkit::NavSurface(scene_, [](platform::NavMeshSurface& s) {
            s.cellSize = kFloorCellSize;
        })->BuildNavMesh();
    }

    // Serving tables along the south edge with their lines running north; dining tables in
    // the north-west; the register in the north-east corner with its line running south
    // along the east edge. The door is beside the register, so a customer who has paid
    // leaves away from the line, and nobody crosses the line near its head: a head pushed
    // off its slot is not served.
    Section BuildSection(glm::vec3 c) {
        Section s;
        s.center = c;
        const float xs[kDishKinds] = {-9.0f, -3.0f, 3.0f, 9.0f};
        for (int i = 0; i < kDishKinds; ++i) {
            items::DishInfo& dish = *dishes_[static_cast<std::size_t>(i)];
            s.dishTables.push_back(testkit::ServingTable(
                scene_, dish.id + "Table", dish, c + glm::vec3(xs[i], 0, -10.5f),
                {glm::vec3(0, 0, -1), kServingLineSlots, kServingCapacity}));
        }
        s.dishProvider = testkit::DishTables(scene_, s.dishTables);
        std::vector<customers::DiningTable*> tables;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                customers::DiningSeat* seats[2];
                tables.push_back(
                    testkit::DiningTable(scene_, "DiningTable",
                                         c + glm::vec3(-8.0f + 4.0f * static_cast<float>(col), 0,
                                                       5.5f + 2.5f * static_cast<float>(row)),
                                         plate_, seats));
            }
        }
        s.seatProvider = testkit::Seats(scene_, tables);
        s.reg = testkit::Register(scene_, c + glm::vec3(11.0f, 0, 11.0f),
                                  {kRegisterLineSlots, 0.1f, true});
        testkit::StaffWorker<staff::Humanoid_Cashier>(
            scene_, "Cashier", c + glm::vec3(11.8f, 0, 6.0f), 1,
            [&](staff::Humanoid_Cashier& cashier) {
                cashier.cashRegister = platform::Ref<customers::Register>(s.reg);
            });
        return s;
    }

    // The parts every customer has, and the regular customer's three states.
    customers::Humanoid_Customer* CustomerTemplate(int poolSize) {
        return testkit::RegularCustomer(scene_, "Customer", {cash_, plate_, models_},
                                        {0.5f, poolSize});
    }

    // One or two of the four dishes, one to three servings each.
    customers::CustomerOrder RandomOrder() {
        std::uniform_int_distribution<int> kindCount(1, 2), kind(0, kDishKinds - 1), servings(1, 3);
        customers::CustomerOrder order;
        const int first = kind(rng_);
        order.Items.emplace_back(dishes_[static_cast<std::size_t>(first)], servings(rng_));
        if (kindCount(rng_) == 2) {
            // Steps 1 to 3 places on from the first dish, wrapping round, so the second kind
            // cannot equal the first and no retry is needed. With first = 3 and a draw of 2, (3 +
            // 1 + 2) % 4 gives 2.
            const int second = (first + 1 + kind(rng_) % (kDishKinds - 1)) % kDishKinds;
            order.Items.emplace_back(dishes_[static_cast<std::size_t>(second)], servings(rng_));
        }
        return order;
    }

    // In through the door on the north edge, west of the register.
    void Spawn(const Section& s) {
        std::uniform_real_distribution<float> along(5.5f, 10.0f);
        const glm::vec3 entrance = s.center + glm::vec3(along(rng_), 0, 11.5f);
        customers::Humanoid_Customer::Create(customerTemplate_, entrance, glm::quat(1, 0, 0, 0),
                                             RandomOrder(), s.dishProvider, s.seatProvider, s.reg);
    }

    platform::Application& app_;
    platform::Scene& scene_;
    // The one source of randomness in this class: the seed decides entrances and orders. The
    // engine's sequence is fixed by the C++ standard but the distributions are not, so another
    // standard library may produce another crowd.
    std::mt19937 rng_;
    int customers_ = 0;
    int sectionCount_ = 1;
    int columns_ = 1;
    economy::ResourceInfo_Generic* cash_ = nullptr;
    characters::ScriptableHumanoidGraphicInfoList* models_ = nullptr;
    std::vector<items::DishInfo*> dishes_;
    items::ItemInfo* plate_ = nullptr;
    std::vector<Section> sections_;
    customers::Humanoid_Customer* customerTemplate_ = nullptr;
    // Kept as a member so that the connection belongs to the object whose address its handler
    // captured.
    platform::EventConnection finished_;
    int toArrive_ = 0;
    // In seconds of application time. Starting at 0 makes the first wave due at the first Tend.
    double nextArrival_ = 0.0;
    // Raised by the finished handler and emptied by Tend; with readyToReturn_ it forms a two-step
    // delay line for returning customers.
    int finishedThisFrame_ = 0;
    int readyToReturn_ = 0;
    int nextSection_ = 0;
    std::int64_t returned_ = 0;
};

}  // namespace bistro::bench
