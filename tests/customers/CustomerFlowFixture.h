#pragma once
// A restaurant's customer object built in code: the menu, cooking tables that make (or, when
// inactive, do not yet make) its dishes, an order provider with a chosen order-size rule, the
// spawner with customer templates that just stand where they appear, the count manager and
// the customer manager. Customers are recorded as the manager spawns them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "characters/HumanoidClasses.h"
#include "customers/CustomerCountManager.h"
#include "customers/CustomerFlowClasses.h"
#include "customers/CustomerManager.h"
#include "customers/CustomerOrderProvider.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerState.h"
#include "customers/CustomerStateMachine.h"
#include "customers/CustomersClasses.h"
#include "customers/Humanoid_Customer.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "items/DishInfo.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/Describe.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers::test {

// A customer state that keeps the customer where it appeared: these tests drive checkouts and
// first servings by hand.
class StandStill : public CustomerState {
public:
    static constexpr const char* kClassName = "TestStandStill";

protected:
    platform::Sequence Run() override { co_await platform::WaitSeconds(1e9f); }
};

// A fixed number of servings per dish, to reach every branch of the order rule.
class FixedItemCount : public CustomerOrderProviderImpl {
public:
    static constexpr const char* kClassName = "TestFixedItemCount";
    int itemCount = 2;
    int minimum = 1;
    int MinimumItemCount() const override { return minimum; }
    int GetRandomItemCount() override { return itemCount; }
};

// Runs a callback from its Update, to act in the middle of a frame as game code does.
class FrameAction : public platform::Component {
public:
    static constexpr const char* kClassName = "TestFrameAction";
    std::function<void()> action;
    void Update() override {
        if (auto a = std::move(action)) {
            action = nullptr;
            a();
        }
    }
};

class CustomerFlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    CustomerFlowTest() {
        frame::RegisterFrameSchedulingClasses();
        characters::RegisterHumanoidClasses();
        RegisterCustomersClasses();
        RegisterCustomerFlowClasses();
        platform::ClassRegistry::Global().AddComponent<StandStill>();
        soup = Dish("Soup");
        pie = Dish("Pie");
        cake = Dish("Cake");
        stew = Dish("Stew");
        fish = Dish("Fish");
        salad = Dish("Salad");
        regular = Template("Regular");
        allCustomer = Template("AllCustomer");
        entrance = scene.CreateObject("entrance");
        entrance->transform().SetPosition({4, 0, -2});
    }

    items::DishInfo* Dish(const std::string& name) {
        auto* d = &app.assets().Create<items::DishInfo>(name);
        d->id = name;
        d->price = 3;
        return d;
    }

    // An inactive template, as a level keeps them: a customer with a state machine that only
    // stands still.
    Humanoid_Customer* Template(const std::string& name) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->SetActive(false);
        auto* customer = o->AddComponent<Humanoid_Customer>();
        auto* stand = o->AddComponent<StandStill>();
        o->AddComponentWith<CustomerStateMachine>(
            [&](CustomerStateMachine& m) { m.initialState = platform::Ref<CustomerState>(stand); });
        return customer;
    }

    kitchen::CookingTable* Table(items::DishInfo* dish, bool active = true) {
        platform::SceneObject* o = scene.CreateObject("table-" + dish->id);
        o->SetActive(active);
        return o->AddComponentWith<kitchen::CookingTable>(
            [&](kitchen::CookingTable& t) { t.dishInfo = dish; });
    }

    // The customer object; its components are created together when it is switched on, as at
    // a scene load. `impl` is added first so the provider finds it.
    template <class Impl = FixedItemCount>
    Impl* Restaurant(std::vector<items::DishInfo*> menu, int baseCount = 2,
                     std::type_identity_t<std::function<void(Impl&)>> configure = nullptr) {
        root = scene.CreateObject("customers");
        root->SetActive(false);
        Impl* impl = root->AddComponentWith<Impl>([&](Impl& i) {
            if (configure) configure(i);
        });
        provider = root->AddComponentWith<CustomerOrderProvider>(
            [&](CustomerOrderProvider& p) { p.dishes = std::move(menu); });
        spawner = root->AddComponentWith<CustomerSpawner>([&](CustomerSpawner& s) {
            s.customerTemplate = regular;
            s.allCustomerTemplate = allCustomer;
            s.orderProvider = provider;
            s.entrance = entrance;
        });
        counter = root->AddComponentWith<CustomerCountManager>(
            [&](CustomerCountManager& c) { c.baseCustomerCount = baseCount; });
        manager = root->AddComponentWith<CustomerManager>([&](CustomerManager& m) {
            m.allCustomerSpawnInterval = 1e6f;  // tests that want all-customers lower it
        });
        connections.push_back(
            manager->Spawned.Connect([this](Humanoid_Customer* c) { spawned.push_back(c); }));
        return impl;
    }

    void Open() { root->SetActive(true); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    // Customers the manager spawned that are all-customers (their order's count is 0).
    std::vector<Humanoid_Customer*> AllCustomersSpawned() const {
        std::vector<Humanoid_Customer*> out;
        for (Humanoid_Customer* c : spawned)
            if (!c->Order().Items.empty() && c->Order().Items[0].Count == 0) out.push_back(c);
        return out;
    }

    std::vector<Humanoid_Customer*> spawned;
    std::vector<platform::EventConnection> connections;
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    items::DishInfo* soup = nullptr;
    items::DishInfo* pie = nullptr;
    items::DishInfo* cake = nullptr;
    items::DishInfo* stew = nullptr;
    items::DishInfo* fish = nullptr;
    items::DishInfo* salad = nullptr;
    Humanoid_Customer* regular = nullptr;
    Humanoid_Customer* allCustomer = nullptr;
    platform::SceneObject* entrance = nullptr;
    platform::SceneObject* root = nullptr;
    CustomerOrderProvider* provider = nullptr;
    CustomerSpawner* spawner = nullptr;
    CustomerCountManager* counter = nullptr;
    CustomerManager* manager = nullptr;
};

}  // namespace bistro::customers::test
