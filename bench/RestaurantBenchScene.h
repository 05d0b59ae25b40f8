/*
 * Builds a closed system that keeps a fixed number of customers circulating, so that a benchmark
 * can time frames under steady load. The constructor lays things down in dependency order: shared
 * assets, the floor and its navigation mesh, the sections standing on it, then the inactive
 * customer that Spawn hands to Humanoid_Customer::Create. From there the application's frames move
 * the crowd, and the caller has to run Tend between them, or serving tables run dry and nobody
 * comes back. A finished event raised during a frame only bumps a counter; Tend turns that count
 * into new spawns. Count reads the live scene and changes nothing.
 */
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

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "characters/humanoids/ScriptableHumanoidGraphicInfoList.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Checkout.h"
#include "customers/CustomerState_Eat.h"
#include "customers/CustomerState_GetDishes.h"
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
#include "game/Game.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "items/Formation_Grid.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/TypedItemHolder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "staff/Humanoid_Cashier.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::bench {

// Holds a reference to the application and plain pointers to objects in its scene, so the
// application must outlive it. The finished handler captures this, so the object has to stay at
// one address: a copy or a move would leave the handler counting for the old one.
class CrowdRestaurant {
public:
    // A register serves one customer every second or so (the next in line walks up first);
    // thirty customers, each round taking some twenty-five seconds, stay about under it.
    static constexpr int kCustomersPerSection = 30;
    static constexpr float kSectionSize = 24.0f;
    static constexpr float kSectionPitch = 26.0f;  // two metres of floor between sections
    // The local arrays names in Assets and xs in BuildSection are sized by this. With a larger
    // value and no new entries, the extra names would be null pointers and the extra tables would
    // land at x = 0. It must also be at least 2, because RandomOrder takes a remainder by
    // kDishKinds - 1.
    static constexpr int kDishKinds = 4;
    // One customer a section per interval brings a full section of thirty in over 14.5 seconds,
    // the first at 0 and the thirtieth at 29 × 0.5.
    static constexpr double kArrivalInterval = 0.5;  // seconds
    static constexpr int kServingCapacity = 20;
    static constexpr int kServingLineSlots = 10;
    static constexpr int kRegisterLineSlots = 20;
    static constexpr float kLineSpacing = 1.0f;  // agents keep 0.8 m apart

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
        // Works off every interval that has passed, not one per call. If the first call comes at
        // 1.2 s, the waves due at 0, 0.5 and 1.0 all enter at once; nextArrival_ then stands at
        // 1.5.
        for (; toArrive_ > 0 && now >= nextArrival_; nextArrival_ += kArrivalInterval) {
            // The last wave may be partial: with 1,000 customers and 34 sections, 29 waves bring
            // 986 and the thirtieth fills only the first 14 sections.
            for (int s = 0; s < sectionCount_ && toArrive_ > 0; ++s, --toArrive_)
                Spawn(sections_[static_cast<std::size_t>(s)]);
        }
        for (Section& s : sections_) {
            for (customers::DishTable* t : s.dishTables) {
                items::TypedItemHolder* h = t->itemHolder.Get();
                // A refused item has to end the loop as well as a full table. The count would not
                // rise after a refusal, so testing the capacity alone could spin forever.
                while (h->TotalItemCount() < h->Capacity() &&
                       items::ItemHelper::AddItemImmediate(t->dish->Template()->Create(), h)) {
                }
            }
            for (customers::DiningSeat* seat : s.seatProvider->GetDirtySeats()) {
                customers::DiningSeatItemHolder* plates = seat->ItemHolder();
                // The plates are taken off the holder first and switched off afterwards, so the
                // seat is not left holding inactive items.
                for (items::IItem* plate : plates->ForceReleaseAllItems()) plate->sceneObject().SetActive(false);
            }
        }
        // The pool takes an instance back in the frame after it was freed: sending it in
        // before that would grow the pool instead.
        for (; readyToReturn_ > 0; --readyToReturn_) {
            // Sections are refilled in rotation, whichever one the customer left. The total stays
            // constant, while the number in one section can drift a little.
            Spawn(sections_[static_cast<std::size_t>(nextSection_)]);
            nextSection_ = (nextSection_ + 1) % sectionCount_;
            ++returned_;
        }
        // The handover must follow the loop above, which has just brought readyToReturn_ to 0, so
        // nothing is overwritten. If three customers finish during frame 10, the Tend after it
        // moves the 3 here, and the Tend after frame 11 spawns them.
        readyToReturn_ = finishedThisFrame_;
        finishedThisFrame_ = 0;
    }

    StateCounts Count() const {
        StateCounts c;
        for (customers::Humanoid_Customer* customer : app_.FindObjectsOfType<customers::Humanoid_Customer>()) {
            // The template is a Humanoid_Customer as well; counted, it would show up as one extra
            // customer under other.
            if (customer == customerTemplate_) continue;
            customers::CustomerStateMachine* m = customer->StateMachine();
            customers::CustomerState* state = m ? m->CurrentState() : nullptr;
            // A dynamic_cast of a null pointer gives null, so a customer without a machine or a
            // current state falls through to other. The chain puts a customer in exactly one
            // bucket, and the four add up to the customers found.
            if (dynamic_cast<customers::CustomerState_GetDishes*>(state)) ++c.gettingDishes;
            else if (dynamic_cast<customers::CustomerState_Eat*>(state)) ++c.eating;
            else if (dynamic_cast<customers::CustomerState_Checkout*>(state)) ++c.checkingOut;
            else ++c.other;
        }
        for (const Section& s : sections_) {
            c.longestLine = std::max(c.longestLine, static_cast<int>(s.reg->queue->PendingCustomers.size()));
            for (customers::DishTable* t : s.dishTables)
                c.longestLine = std::max(c.longestLine, static_cast<int>(t->queue->PendingCustomers.size()));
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

    // The meaning of at depends on parent: an offset from the parent when there is one, a world
    // position otherwise. The parent is set before the offset, so that the offset is applied in
    // the parent's space.
    platform::SceneObject* Object(const std::string& name, glm::vec3 at, platform::SceneObject* parent = nullptr) {
        platform::SceneObject* o = scene_.CreateObject(name);
        if (parent) {
            o->transform().SetParent(&parent->transform(), false);
            o->transform().SetLocalPosition(at);
        } else {
            o->transform().SetPosition(at);
        }
        return o;
    }

    static items::Formation_Grid* Grid(platform::SceneObject* o, int x, int y, glm::vec3 cell = glm::vec3(0.3f)) {
        return o->AddComponentWith<items::Formation_Grid>([&](items::Formation_Grid& g) {
            g.gridSize = {x, y};
            g.cellSize = cell;
        });
    }

    // Creates what the sections share. The application's asset store holds the assets, so the
    // addresses kept here and in components stay good after this method returns. Templates are
    // switched off before their components are added, so the original does not act as a guest,
    // dish or plate of its own.
    void Assets() {
        app_.assets().Create<items::ItemHelperData>("ItemHelperData").moveDuration = 0.25f;
        cash_ = &app_.assets().Create<economy::ResourceInfo_Generic>("Cash");
        cash_->id = "cash";
        auto& controller = app_.assets().Create<platform::AnimatorController>("HumanoidController");
        platform::AnimatorState run;
        run.name = "Locomotion";
        controller.states = {run};
        // The customers' model: an animator on a rig, pooled as a level keeps its originals.
        platform::SceneObject* model = scene_.CreateObject("GuestModel");
        model->SetActive(false);
        platform::SceneObject* rig = Object("Rig", {}, model);
        rig->AddComponent<platform::Animator>()->controller = &controller;
        platform::SceneObject* chest = Object("UpperChest", glm::vec3(0, 1.4f, 0), rig);
        // One model for each customer, since the whole crowd can be inside at once.
        auto* graphic = model->AddComponentWith<characters::HumanoidGraphic>(
            [&](characters::HumanoidGraphic& g) { g.initialPoolSize = customers_; });
        graphic->upperChest = platform::Ref<platform::SceneObject>(chest);
        auto& guest = app_.assets().Create<characters::HumanoidGraphicInfo>("Guest");
        guest.graphicTemplate = platform::Ref<characters::HumanoidGraphic>(graphic);
        models_ = &app_.assets().Create<characters::ScriptableHumanoidGraphicInfoList>("Guests");
        models_->value = {&guest};

        const char* names[kDishKinds] = {"Burger", "Fries", "Salad", "Milkshake"};
        for (int i = 0; i < kDishKinds; ++i) {
            auto& kind = app_.assets().Create<items::DishInfo>(names[i]);
            kind.id = names[i];
            kind.icon = std::string(names[i]) + "Icon";
            kind.price = 5 + i;
            platform::SceneObject* o = scene_.CreateObject(names[i]);
            o->SetActive(false);
            auto* t = o->AddComponentWith<items::Dish>([&](items::Dish& d) {
                d.itemInfo = &kind;
                // This is per kind. Of a section's 32, up to kServingCapacity = 20 lie on its
                // serving table, which leaves 12 for hands and seats. With 4 sections the pool
                // starts at 128.
                d.initialPoolSize = 32 * sectionCount_;
            });
            // The dish asset and its template point at each other, so the link is closed in two
            // steps: the template gets the asset while it is configured, and the asset gets the
            // template once that exists.
            kind.itemTemplate = platform::Ref<items::Dish>(t);
            dishes_.push_back(&kind);
        }
        plate_ = &app_.assets().Create<items::ItemInfo>("DirtyPlate");
        plate_->id = "DirtyPlate";
        platform::SceneObject* o = scene_.CreateObject("DirtyPlate");
        o->SetActive(false);
        auto* t = o->AddComponentWith<items::Item>([&](items::Item& i) {
            i.itemInfo = plate_;
            i.initialPoolSize = 32 * sectionCount_;
        });
        plate_->itemTemplate = platform::Ref<items::Item>(t);
    }

    // Centres the grid of sections on the origin, row by row. With 4 sections in 2 columns and 2
    // rows, section 0 lies at (-13, 0, -13) and section 3 at (13, 0, 13). The division of s by
    // columns_ is deliberately a whole-number one, made before the cast, as it picks the row.
    glm::vec3 SectionCenter(int s) const {
        const int rows = (sectionCount_ + columns_ - 1) / columns_;
        const float x = (static_cast<float>(s % columns_) - 0.5f * static_cast<float>(columns_ - 1)) * kSectionPitch;
        const float z = (static_cast<float>(s / columns_) - 0.5f * static_cast<float>(rows - 1)) * kSectionPitch;
        return {x, 0.0f, z};
    }

    // Must run before the sections are built: the mesh is baked here once, from the bare floor, so
    // furniture added later is not in it, and the cashiers and customers that come afterwards have
    // a mesh to walk on.
    void Floor() {
        const int rows = (sectionCount_ + columns_ - 1) / columns_;
        // Sunk by half its 0.1 m thickness, so that the top face lies at y = 0, the height at
        // which the sections place their objects.
        platform::SceneObject* floor = Object("Floor", glm::vec3(0, -0.05f, 0));
        floor->AddComponent<platform::BoxCollider>()->size =
            glm::vec3(static_cast<float>(columns_) * kSectionPitch, 0.1f, static_cast<float>(rows) * kSectionPitch);
        floor->AddComponent<platform::NavMeshSourceTag>()->walkable = true;
        auto* surface = scene_.CreateObject("Surface")->AddComponentWith<platform::NavMeshSurface>(
            [](platform::NavMeshSurface& s) {
                s.buildOnStart = false;
                s.cellSize = 0.2f;
            });
        surface->BuildNavMesh();
    }

    // `slots` slots kLineSpacing apart, slot 0 at `head`, running away from `facing`.
    customers::CustomerQueue* Line(const std::string& name, glm::vec3 head, glm::vec3 facing, int slots) {
        // The formation is centred on its object, so the object goes half a line behind the head.
        // For the register's 20 slots half is 9.5: with the head at z = 10 in the section, the
        // centre lies at 0.5 and the last slot at -9.
        const float half = 0.5f * static_cast<float>(slots - 1) * kLineSpacing;
        platform::SceneObject* o = Object(name, head - facing * half);
        // Forward points down the line, away from what the customers face, so that slot numbers
        // grow from the head towards the tail.
        o->transform().SetForward(-facing);
        items::Formation_Grid* grid = Grid(o, 1, slots, glm::vec3(kLineSpacing));
        return o->AddComponentWith<customers::CustomerQueue>([&](customers::CustomerQueue& q) {
            q.customerFormation = platform::Ref<items::Formation>(grid);
        });
    }

    customers::DishTable* ServingTable(items::DishInfo& dish, glm::vec3 at) {
        platform::SceneObject* o = Object(dish.id + "Table", at);
        // 4 × 5 cells, one for each of the kServingCapacity dishes; change the two together.
        items::Formation_Grid* grid = Grid(o, 4, 5);
        auto* holder = o->AddComponentWith<items::TypedItemHolder>([&](items::TypedItemHolder& h) {
            h.capacity = kServingCapacity;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        // The line is not a child of the table, so its head is a world position, 1 m north of the
        // table. Ten slots then reach 10 m north of it, to z = -0.5 in the section, well short of
        // the first dining tables at 5.5.
        customers::CustomerQueue* queue = Line(dish.id + "Line", at + glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), kServingLineSlots);
        auto* image = Object("Icon", glm::vec3(0, 2, 0), o)->AddComponent<platform::Image>();
        return o->AddComponentWith<customers::DishTable>([&](customers::DishTable& t) {
            t.dish = &dish;
            t.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
            t.queue = platform::Ref<customers::CustomerQueue>(queue);
            t.dishIcon = platform::Ref<platform::Image>(image);
        });
    }

    // side is -1 for the west seat and +1 for the east one, and it mirrors the x offsets. The seat
    // object sits at the table's own position, so its children are offsets from the table's
    // centre. On the west side the customer stands at x = -1.2 facing +x, with the chair at -0.9
    // and the plates at -0.4.
    customers::DiningSeat* Seat(customers::DiningTable* table, int side) {
        platform::SceneObject* o = Object(side < 0 ? "SeatW" : "SeatE", {}, &table->sceneObject());
        platform::SceneObject* stand = Object("Stand", glm::vec3(static_cast<float>(side) * 1.2f, 0, 0), o);
        stand->transform().SetForward(glm::vec3(static_cast<float>(-side), 0, 0));
        platform::SceneObject* plates = Object("Plates", glm::vec3(static_cast<float>(side) * 0.4f, 0.8f, 0), o);
        auto* holder = plates->AddComponentWith<customers::DiningSeatItemHolder>([&](customers::DiningSeatItemHolder& h) {
            h.capacity = 20;
            h.formation = platform::Ref<items::Formation>(Grid(plates, 2, 5));
        });
        platform::SceneObject* chair = Object("Chair", glm::vec3(static_cast<float>(side) * 0.9f, 0, 0), o);
        platform::SceneObject* out = Object("ChairOut", glm::vec3(0, 0, 0.5f), o);
        // Saving is off, so that tips and takings from a run are not carried into stored progress.
        auto* money = Object("Cash", {}, o)->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        return o->AddComponentWith<customers::DiningSeat>([&](customers::DiningSeat& s) {
            s.customerPosition = platform::Ref<platform::SceneObject>(stand);
            s.itemHolder = platform::Ref<customers::DiningSeatItemHolder>(holder);
            s.dirtyDishInfo = plate_;
            s.resourceManager = platform::Ref<economy::ResourceManager>(money);
            s.graphics = platform::Ref<platform::SceneObject>(chair);
            s.graphicsSittingPosition = platform::Ref<platform::SceneObject>(out);
            s.moveGraphicsDuration = 0.2f;
        });
    }

    // The register must exist already, because the cashier is bound to it here. The object stays
    // inactive until its last component is configured, so that it starts work with its register,
    // holder and movement all in place.
    void Cashier(customers::Register* reg, glm::vec3 at) {
        platform::SceneObject* o = scene_.CreateObject("Cashier");
        o->SetActive(false);
        o->transform().SetPosition(at);
        o->AddComponent<platform::RigidBody>();
        auto* capsule = o->AddComponent<platform::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        o->AddComponent<platform::NavMeshAgent>();
        o->AddComponentWith<characters::Movement_NavMesh>([](characters::Movement_NavMesh& m) {
            m.linearSpeed = 3.5f;
            m.angularSpeed = 360.0f;
        });
        platform::SceneObject* stack = Object("CashierStack", glm::vec3(0, 1, 0.4f), o);
        auto* grid = stack->AddComponent<items::Formation_Grid>();
        o->AddComponentWith<staff::StaffItemHolder_Typed>([&](staff::StaffItemHolder_Typed& h) {
            h.capacity = 1;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        o->AddComponent<characters::HumanoidGraphicManager>();
        o->AddComponentWith<staff::Humanoid_Cashier>(
            [&](staff::Humanoid_Cashier& c) { c.cashRegister = platform::Ref<customers::Register>(reg); });
        o->SetActive(true);
    }

    // Serving tables along the south edge with their lines running north; dining tables in
    // the north-west; the register in the north-east corner with its line running south
    // along the east edge. The door is beside the register, so a customer who has paid
    // leaves away from the line, and nobody crosses the line near its head: a head pushed
    // off its slot is not served.
    Section BuildSection(glm::vec3 c) {
        Section s;
        s.center = c;
        // Lines stand 6 m apart, and the last one, at x = 9, keeps 2 m from the register's line at
        // x = 11.
        const float xs[kDishKinds] = {-9.0f, -3.0f, 3.0f, 9.0f};
        for (int i = 0; i < kDishKinds; ++i)
            s.dishTables.push_back(ServingTable(*dishes_[static_cast<std::size_t>(i)], c + glm::vec3(xs[i], 0, -10.5f)));
        s.dishProvider = scene_.CreateObject("DishTables")->AddComponentWith<customers::DishTableProvider>(
            [&](customers::DishTableProvider& p) {
                for (customers::DishTable* t : s.dishTables) p.tables.emplace_back(t);
            });
        std::vector<platform::Ref<customers::DiningTable>> tables;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Four columns from x = -8 to 4 and three rows from z = 5.5 to 10.5. Tables are 4
                // m apart in a row and customers stand 1.2 m from their centres, which leaves 1.6
                // m between neighbours standing back to back.
                platform::SceneObject* o = Object(
                    "DiningTable",
                    c + glm::vec3(-8.0f + 4.0f * static_cast<float>(col), 0, 5.5f + 2.5f * static_cast<float>(row)));
                auto* table = o->AddComponent<customers::DiningTable>();
                // The table is created before its seats because Seat parents them to the table's
                // object. A braced list is evaluated left to right, so the west seat comes first.
                table->seats = {platform::Ref<customers::DiningSeat>(Seat(table, -1)),
                                platform::Ref<customers::DiningSeat>(Seat(table, +1))};
                tables.emplace_back(table);
            }
        }
        s.seatProvider = scene_.CreateObject("Seats")->AddComponentWith<customers::DiningSeatProvider>(
            [&](customers::DiningSeatProvider& p) { p.tables = tables; });

        const glm::vec3 at = c + glm::vec3(11.0f, 0, 11.0f);
        platform::SceneObject* o = Object("Register", at);
        auto* registerCash = Object("Cash", {}, o)->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& m) { m.save = false; });
        // East of the register and facing west across it. The cashier starts 5 m further south on
        // the same x and has to walk here, so the register is unattended at first.
        platform::SceneObject* spot = Object("CashierSpot", at + glm::vec3(0.8f, 0, 0));
        spot->transform().SetForward(glm::vec3(-1, 0, 0));
        customers::CustomerQueue* queue =
            Line("RegisterLine", at - glm::vec3(0, 0, 1), glm::vec3(0, 0, 1), kRegisterLineSlots);
        s.reg = o->AddComponentWith<customers::Register>([&](customers::Register& r) {
            r.queue = platform::Ref<customers::CustomerQueue>(queue);
            r.resourceManager = platform::Ref<economy::ResourceManager>(registerCash);
            r.processInterval = 0.1f;
            r.cashierPosition = platform::Ref<platform::SceneObject>(spot);
        });
        Cashier(s.reg, c + glm::vec3(11.8f, 0, 6.0f));
        return s;
    }

    // The parts every customer has, and the regular customer's three states.
    customers::Humanoid_Customer* CustomerTemplate(int poolSize) {
        platform::SceneObject* o = scene_.CreateObject("Customer");
        o->SetActive(false);
        o->AddComponent<platform::RigidBody>();
        o->AddComponent<platform::NavMeshAgent>();
        o->AddComponentWith<characters::Movement_NavMesh>([](characters::Movement_NavMesh& m) {
            m.linearSpeed = 3.5f;
            m.angularSpeed = 360.0f;
        });
        o->AddComponent<characters::HumanoidGraphicManager>();
        platform::SceneObject* hands = Object("Hands", glm::vec3(0, 1, 0.4f), o);
        items::Formation_Grid* grid = Grid(hands, 1, 1);
        o->AddComponentWith<customers::CustomerItemHolder>([&](customers::CustomerItemHolder& h) {
            // An order comes to at most two kinds of three servings, six dishes, so this capacity
            // does not limit what a customer can collect.
            h.capacity = 20;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        platform::SceneObject* bubble = Object("Bubble", glm::vec3(0, 2.2f, 0), o);
        auto* image = Object("Icon", {}, bubble)->AddComponent<platform::Image>();
        auto* label = Object("Label", {}, bubble)->AddComponent<platform::Text>();
        auto* popup = o->AddComponentWith<customers::CustomerPopup>([&](customers::CustomerPopup& p) {
            p.content = platform::Ref<platform::SceneObject>(bubble);
            p.icon = platform::Ref<platform::Image>(image);
            p.text = platform::Ref<platform::Text>(label);
        });
        auto* checkout = o->AddComponentWith<customers::CustomerState_Checkout>([&](customers::CustomerState_Checkout& s) {
            s.cash = cash_;
            s.checkoutIcon = "CheckoutIcon";
            s.extraPaymentPerDish = 1;
        });
        auto* eat = o->AddComponentWith<customers::CustomerState_Eat>([&](customers::CustomerState_Eat& s) {
            s.seatIcon = "SeatIcon";
            s.hungryIcon = "HungryIcon";
            s.dirtyDishInfo = plate_;
            s.cash = cash_;
            s.tipAmount = 3;
            s.tipProbability = 0.5f;
            s.nextState = platform::Ref<customers::CustomerState>(checkout);
        });
        auto* get = o->AddComponentWith<customers::CustomerState_GetDishes>(
            [&](customers::CustomerState_GetDishes& s) { s.nextState = platform::Ref<customers::CustomerState>(eat); });
        o->AddComponentWith<customers::CustomerStateMachine>([&](customers::CustomerStateMachine& m) {
            m.initialState = platform::Ref<customers::CustomerState>(get);
        });
        return o->AddComponentWith<customers::Humanoid_Customer>([&](customers::Humanoid_Customer& c) {
            c.popup = platform::Ref<customers::CustomerPopup>(popup);
            c.graphicInfoList = models_;
            // Large enough for the whole crowd. Tend relies on freed instances coming back, so in
            // steady play no further ones should be needed.
            c.initialPoolSize = poolSize;
        });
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
        // Drawn in a statement of its own, ahead of the order, which fixes the sequence of random
        // draws. Changing that sequence gives a different crowd for the same seed.
        const glm::vec3 entrance = s.center + glm::vec3(along(rng_), 0, 11.5f);
        // glm::quat takes w first, so this is the identity rotation. The customer gets the
        // providers and register of its own section and so stays within it for the visit.
        customers::Humanoid_Customer::Create(customerTemplate_, entrance, glm::quat(1, 0, 0, 0), RandomOrder(),
                                             s.dishProvider, s.seatProvider, s.reg);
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
