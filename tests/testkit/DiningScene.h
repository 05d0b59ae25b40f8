#pragma once
// The customers' side of a restaurant built in code, wired as the level data wires it:
// lines, serving tables, dining tables with their seats, the register, and the customer
// templates (a regular one and an all-customer).
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bistro::platform {
class Scene;
class SceneObject;
}  // namespace bistro::platform
namespace bistro::items {
class DishInfo;
class ItemInfo;
}  // namespace bistro::items
namespace bistro::economy {
class ResourceInfo_Generic;
class ResourceManager;
}  // namespace bistro::economy
namespace bistro::characters {
class ScriptableHumanoidGraphicInfoList;
}
namespace bistro::customers {
class CustomerQueue;
class CustomerState;
class DiningSeat;
class DiningSeatProvider;
class DiningTable;
class DishTable;
class DishTableProvider;
class Humanoid_Customer;
class Register;
}  // namespace bistro::customers

namespace bistro::testkit {

// What seats and customers are given: the cash they pay, the plate they leave, their models.
struct DiningKinds {
    economy::ResourceInfo_Generic* cash = nullptr;
    items::ItemInfo* dirtyPlate = nullptr;
    characters::ScriptableHumanoidGraphicInfoList* models = nullptr;
};

// `slots` slots `spacing` metres apart, slot 0 at `head`, running away from `facing` (the
// way the customers in it look).
customers::CustomerQueue* Line(platform::Scene& scene, const std::string& name, glm::vec3 head,
                               glm::vec3 facing, int slots, float spacing = 1.0f);

struct ServingTableSpec {
    glm::vec3 lineFacing{0, 0, 1};  // its line's head stands one metre before the table
    int lineSlots = 4;
    int capacity = 20;
};
// A table at `at` serving `dish` from a 4 x 5 stack, its line "<name>Line", and an icon.
customers::DishTable* ServingTable(platform::Scene& scene, const std::string& name,
                                   items::DishInfo& dish, glm::vec3 at,
                                   const ServingTableSpec& spec = {});

// A seat west of its table (side -1) or east of it (side +1); the customer stands there
// facing the table.
customers::DiningSeat* Seat(platform::Scene& scene, customers::DiningTable* table, int side,
                            items::ItemInfo* dirtyPlate);
// A dining table at `at` with a seat on either side, west first.
customers::DiningTable* DiningTable(platform::Scene& scene, const std::string& name, glm::vec3 at,
                                    items::ItemInfo* dirtyPlate,
                                    customers::DiningSeat* (&seats)[2]);

// The serving tables customers collect from, on an object "DishTables".
customers::DishTableProvider* DishTables(platform::Scene& scene,
                                         const std::vector<customers::DishTable*>& tables);
// The dining tables customers look for a seat at, on an object "Seats".
customers::DiningSeatProvider* Seats(platform::Scene& scene,
                                     const std::vector<customers::DiningTable*>& tables);

struct RegisterSpec {
    int lineSlots = 4;  // the line runs south from one metre before the register
    float processInterval = 1.0f;
    bool cashierSpot = false;  // a spot 0.8 m east facing west, where a cashier works
};
// A register at `at` with its cash (not saved) and its line.
customers::Register* Register(platform::Scene& scene, glm::vec3 at, const RegisterSpec& spec = {});
economy::ResourceManager* RegisterCash(customers::Register* reg);

// The parts every customer has: body, agent, walking, model manager, hands and popup; inactive.
platform::SceneObject* CustomerBody(platform::Scene& scene, const std::string& name);
// The state machine starting at `first`, and the customer itself.
customers::Humanoid_Customer* FinishCustomer(platform::SceneObject* body,
                                             customers::CustomerState* first,
                                             const DiningKinds& kinds, int poolSize = 0);

struct RegularCustomerSpec {
    float tipProbability = 1.0f;
    int poolSize = 0;  // customers made each time the pool runs dry; 0 leaves the default
};
// A regular customer's template: it gets its dishes, eats at a seat and checks out.
customers::Humanoid_Customer* RegularCustomer(platform::Scene& scene, const std::string& name,
                                              const DiningKinds& kinds,
                                              const RegularCustomerSpec& spec = {});
// An all-customer's template: it takes everything the tables hold.
customers::Humanoid_Customer* AllCustomer(platform::Scene& scene, const std::string& name,
                                          const DiningKinds& kinds);

}  // namespace bistro::testkit
