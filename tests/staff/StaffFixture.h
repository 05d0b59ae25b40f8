#pragma once
// Workers on a small walkable floor: typed hands on a kinematic body, stations with real
// trigger volumes wired to their described handlers the way scene data wires them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/humanoids/HumanoidFixture.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "items/ItemHolderTransferManager.h"
#include "items/ItemTransferClasses.h"
#include "kitchen/supply/SupplyClasses.h"
#include "kitchen/supply/TrashCan.h"
#include "platform/core/CallList.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "staff/StaffClasses.h"
#include "staff/StaffItemHolderTrigger.h"
#include "staff/StaffItemHolder_Typed.h"
#include "testkit/Characters.h"
#include "testkit/TransferStation.h"
#include "testkit/Wiring.h"

namespace bistro::test {

struct StaffFixture : HumanoidFixture {
    StaffFixture() {
        items::RegisterItemTransferClasses();
        kitchen::RegisterSupplyClasses();
        staff::RegisterStaffClasses();
        Floor(12, 12);
        Surface();
    }

    // Adds to `list` a call of `method` on `target`, found through the registry.
    template <class T>
    static void Wire(platform::CallList<T*>& list, platform::Component* target,
                     const char* className, const char* method) {
        ASSERT_TRUE(testkit::Wire(list, target, className, method)) << className << "." << method;
    }

    platform::SceneObject* Spot(const std::string& name, glm::vec3 at, float yaw = 0.0f) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles(glm::vec3(0, yaw, 0));
        return o;
    }

    // A holder stacking upwards at `at`, inside a 2 m trigger box.
    template <class H>
    H* TriggerHolder(const std::string& name, glm::vec3 at, int capacity,
                     std::function<void(H&)> configure = {}) {
        platform::SceneObject* o = Spot(name, at);
        auto* grid = o->AddComponentWith<items::Formation_Grid>(
            [](items::Formation_Grid& g) { g.cellSize = glm::vec3(0.5f); });
        testkit::TriggerBox(*o, glm::vec3(2.0f));
        return o->AddComponentWith<H>([&](H& h) {
            h.capacity = capacity;
            h.formation = platform::Ref<items::Formation>(grid);
            if (configure) configure(h);
        });
    }

    // A station handing items to (toHumanoid) or taking them from the hands standing by.
    void Transfer(items::TypedItemHolder* holder, items::ItemHolderTransferManager::ModeEnum mode) {
        ASSERT_NE(testkit::TransferManager(holder, mode), nullptr);
    }

    kitchen::TrashCan* Can(const std::string& name, glm::vec3 at) {
        auto* bin = TriggerHolder<kitchen::TrashCanItemholder>(name, at, 10);
        platform::SceneObject& o = bin->sceneObject();
        auto* can = o.AddComponentWith<kitchen::TrashCan>([&](kitchen::TrashCan& c) {
            c.itemHolder = platform::Ref<kitchen::TrashCanItemholder>(bin);
        });
        Wire(o.AddComponent<staff::StaffItemHolderTrigger>()->onStay, can, "TrashCan",
             "StayCallback");
        return can;
    }

    // A worker of kind W at `at` with typed hands of `hands` slots on its body; `configure`
    // sets its fields before its hooks run. Built switched off and then activated.
    template <class W>
    W* Worker(const std::string& name, glm::vec3 at, int hands,
              std::function<void(W&)> configure = {}, bool activate = true) {
        return testkit::StaffWorker<W>(scene, name, at, hands, configure, activate);
    }

    static staff::StaffItemHolder_Typed* Hands(platform::Component* worker) {
        return worker->sceneObject().GetComponent<staff::StaffItemHolder_Typed>();
    }

    static void Fill(items::IItemHolder* h, items::ItemInfo& kind, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(kind), h));
    }

    // Horizontal distance: agents stand on the mesh, a little above the floor's top.
    static float Flat(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    static glm::vec3 Destination(platform::Component* worker) {
        return worker->sceneObject().GetComponent<platform::NavMeshAgent>()->destination();
    }
};

}  // namespace bistro::test
