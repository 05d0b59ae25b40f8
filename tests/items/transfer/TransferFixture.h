#pragma once
// Stations and characters with real trigger volumes and bodies, for the transfer tests.
#include <string>
#include <vector>

#include "characters/CharactersClasses.h"
#include "items/HumanoidItemHolder.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "items/ItemHolderTransferManager.h"
#include "items/ItemTransferClasses.h"
#include "items/ItemsFixture.h"
#include "platform/core/CallList.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "testkit/TransferStation.h"

namespace bistro::test {

struct TransferFixture : ItemsFixture {
    TransferFixture() {
        items::RegisterItemTransferClasses();
        characters::RegisterCharactersClasses();
    }

    struct Station {
        items::TypedItemHolder* holder;
        items::ItemHolderTransferManager* manager;
    };

    // A station at `position` with a 2 m trigger box, its holder (stacking upwards) and a
    // transfer manager wired to the trigger's stay list the way scene data wires it: by
    // the registry's description of StayCallback.
    template <class H = items::TypedItemHolder>
    Station MakeStation(const std::string& name, items::ItemHolderTransferManager::ModeEnum mode,
                        std::vector<items::ItemInfoBase*> allowed, int capacity,
                        glm::vec3 position = glm::vec3(0.0f)) {
        H* holder = MakeHolder<H>(name, capacity, false, position);
        holder->SetAllowedItems(allowed);
        testkit::TriggerBox(holder->sceneObject(), glm::vec3(2.0f));
        items::ItemHolderTransferManager* manager = testkit::TransferManager(holder, mode);
        EXPECT_NE(manager, nullptr);
        return {holder, manager};
    }

    // A character away from every station: a kinematic body, a capsule and its hands.
    template <class H = items::HumanoidItemHolder>
    H* MakeCharacter(const std::string& name, int capacity, glm::vec3 position = {-20, 0, 0}) {
        H* hands = MakeHolder<H>(name, capacity, false, position);
        platform::SceneObject& o = hands->sceneObject();
        o.AddComponent<platform::RigidBody>();
        auto* capsule = o.AddComponent<platform::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        return hands;
    }

    static void WalkTo(items::HumanoidItemHolder* c, glm::vec3 p) {
        c->sceneObject().GetComponent<platform::RigidBody>()->MovePosition(p);
    }

    // `n` items of `kind` in the holder's slots at once.
    static void Fill(items::IItemHolder* h, items::ItemInfo& kind, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(kind), h));
    }
};

}  // namespace bistro::test
