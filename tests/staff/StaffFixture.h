#pragma once
// Workers on a small walkable floor: typed hands on a kinematic body, stations with real
// trigger volumes wired to their described handlers the way scene data wires them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/HumanoidItemHolderTrigger.h"
#include "characters/humanoids/HumanoidFixture.h"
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
        const platform::ClassInfo* cls = platform::ClassRegistry::Global().Find(className);
        platform::WiredCall call;
        call.object = platform::Ref<platform::SceneObject>(&target->sceneObject());
        call.component = platform::Ref<platform::Component>(target);
        call.method = cls ? cls->FindMethod(method) : nullptr;
        ASSERT_NE(call.method, nullptr) << className << "." << method;
        list.calls.push_back(call);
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
        auto* box = o->AddComponent<platform::BoxCollider>();
        box->size = glm::vec3(2.0f);
        box->isTrigger = true;
        return o->AddComponentWith<H>([&](H& h) {
            h.capacity = capacity;
            h.formation = platform::Ref<items::Formation>(grid);
            if (configure) configure(h);
        });
    }

    // A station handing items to (toHumanoid) or taking them from the hands standing by.
    void Transfer(items::TypedItemHolder* holder, items::ItemHolderTransferManager::ModeEnum mode) {
        platform::SceneObject& o = holder->sceneObject();
        auto* trigger = o.AddComponent<characters::HumanoidItemHolderTrigger>();
        auto* manager = o.AddComponentWith<items::ItemHolderTransferManager>(
            [&](items::ItemHolderTransferManager& m) {
                m.itemHolder = platform::Ref<items::TypedItemHolder>(holder);
                m.mode = mode;
            });
        Wire(trigger->onStay, manager, "ItemHolderTransferManager", "StayCallback");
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
        platform::SceneObject* o = scene.CreateObject(name);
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
        platform::SceneObject* stack = scene.CreateObject(name + "Stack");
        stack->transform().SetParent(&o->transform(), false);
        stack->transform().SetLocalPosition(glm::vec3(0, 1, 0.4f));
        auto* grid = stack->AddComponent<items::Formation_Grid>();
        o->AddComponentWith<staff::StaffItemHolder_Typed>([&](staff::StaffItemHolder_Typed& h) {
            h.capacity = hands;
            h.formation = platform::Ref<items::Formation>(grid);
        });
        o->AddComponent<characters::HumanoidGraphicManager>();
        W* w = o->AddComponentWith<W>([&](W& ww) {
            if (configure) configure(ww);
        });
        if (activate) o->SetActive(true);
        return w;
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
