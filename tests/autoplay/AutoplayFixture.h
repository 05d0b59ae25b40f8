/*
 * Every station shares one `slot` asset, which stands for the player's purse. A cash pile's
 * trigger calls its offloader, whose target is the slot, and a pad has the same slot as its
 * player's resources. The slot exists from construction, so piles and pads can point at it before
 * Purse() puts a manager in it. A test that moves cash has to call Purse() for there to be a
 * manager behind the slot.
 */
#pragma once
// Small restaurants built in code for the autoplayer: a floor with a navigation mesh, the
// cook with its joystick, the player's purse, cash piles and pads, each station wired to
// its trigger volume the way level data wires it (by the described handler), so that the
// autoplayer finds where to stand exactly as it does in a real level.
#include <gtest/gtest.h>

#include <string>

#include "Wiring.h"
#include "autoplay/AutoPlayer.h"
#include "characters/humanoids/HumanoidFixture.h"
#include "characters/player/PlayerItemHolderTrigger.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/EconomyClasses.h"
#include "economy/PickupGraphics.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/events/FrameEventClasses.h"
#include "frame/store/IDProvider_String.h"
#include "platform/core/CallList.h"
#include "platform/physics/BoxCollider.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableClasses.h"

namespace bistro::test {

// The pointers are borrowed: the app's assets hold `cash` and `slot`, and the scene holds `purse`,
// which stays null until Purse() is called.
struct AutoplayFixture : HumanoidFixture {
    economy::ResourceInfo_Generic* cash = nullptr;
    economy::ScriptableResourceManager* slot = nullptr;
    economy::ResourceManager* purse = nullptr;

    AutoplayFixture() {
        frame::RegisterFrameEventClasses();
        economy::RegisterEconomyClasses();
        progression::RegisterUnlockableClasses();
        cash = &app.assets().Create<economy::ResourceInfo_Generic>("Cash");
        cash->id = "cash";
        platform::SceneObject* piece = scene.CreateObject("CashPiece");
        // Kept inactive because it only serves as the graphics that `cash` refers to, not as a
        // coin lying in the level.
        piece->SetActive(false);
        cash->graphics =
            platform::Ref<economy::PickupGraphics>(piece->AddComponent<economy::PickupGraphics>());
        slot = &app.assets().Create<economy::ScriptableResourceManager>("PlayerPurse");
    }

    // Creates a place that holds cash. Saving is off, so its count comes from `units` and not from
    // an earlier run. Zero or negative units leave it empty.
    economy::ResourceManager* Manager(const std::string& name, glm::vec3 at, int units) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        auto* m = o->AddComponentWith<economy::ResourceManager>(
            [](economy::ResourceManager& r) { r.save = false; });
        if (units > 0) m->AddResource(cash, units, true);
        return m;
    }

    // Calling this again creates a second manager and points the slot at it. Stations need no
    // rewiring, since they refer to the slot and not to the manager.
    void Purse(int units) {
        purse = Manager("Purse", {0, 0, 0}, units);
        slot->SetManager(purse);
    }

    // Cash lying at `at`: a place's manager, its pile and the hand-over to whoever stands
    // in the 1.5 m box around it.
    economy::ResourceStack* CashPile(const std::string& name, glm::vec3 at, int units) {
        // Manager, grid, stack, offloader and trigger all sit on one object, so the box is placed
        // at `at` along with the cash.
        economy::ResourceManager* m = Manager(name, at, units);
        platform::SceneObject& o = m->sceneObject();
        auto* grid = o.AddComponent<items::Formation_Grid>();
        auto* stack = o.AddComponentWith<economy::ResourceStack>([&](economy::ResourceStack& s) {
            s.resourceManager = platform::Ref<economy::ResourceManager>(m);
            s.resource = cash;
            s.formation = platform::Ref<items::Formation>(grid);
            s.countPerEffect = 10;
        });
        auto* offloader =
            o.AddComponentWith<economy::ResourceOffloader>([&](economy::ResourceOffloader& r) {
                r.resourceManager = platform::Ref<economy::ResourceManager>(m);
                r.resource = cash;
                r.offloadRatio = 0.5f;
                r.offloadInterval = 0.1f;
                r.scriptableTargetResourceManager = slot;
            });
        AddTriggerBox(o, {1.5f, 1.5f});
        auto* trigger = o.AddComponent<characters::PlayerItemHolderTrigger>();
        // Wired to onStay rather than onEnter so that the hand-over is tried again while the cook
        // stands in the box. A single call on entry could leave part of the pile behind.
        WireCall(trigger->onStay, offloader, "ResourceOffloader", "TryOffloadResource");
        return stack;
    }

    // A pad at `at` taking `price` in payments of a tenth, one every 0.1 s.
    progression::Unlockable* Pad(const std::string& id, glm::vec3 at, int price) {
        // The root carries the id and the Unlockable. The trigger box sits on the child `content`,
        // and the locked and unlocked looks are two further children, so that each part can be
        // switched separately.
        platform::SceneObject* root = scene.CreateObject("pad-" + id);
        root->transform().SetPosition(at);
        platform::SceneObject* content = scene.CreateObject("content");
        content->transform().SetParent(&root->transform(), false);
        platform::SceneObject* locked = scene.CreateObject("locked");
        locked->transform().SetParent(&root->transform(), false);
        platform::SceneObject* unlocked = scene.CreateObject("unlocked");
        unlocked->transform().SetParent(&root->transform(), false);
        auto* animator = unlocked->AddComponent<platform::Animator>();
        AddTriggerBox(*content, {1.5f, 1.5f});
        auto* trigger = content->AddComponent<characters::PlayerTrigger>();
        // The same id names the root object and identifies the pad, so give each pad in a test its
        // own.
        auto* idp = root->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        // Added last because it refers to the trigger, animator and id provider made above.
        return root->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& p) {
            p.content = platform::Ref<platform::SceneObject>(content);
            p.requiredResource = cash;
            p.price = price;
            // For a price of 50 this means payments of 5, so ten payments and about a second of
            // standing on the pad.
            p.priceRatioPerPayment = 0.1f;
            // A flat curve keeps the pause at 0.1 s however far the payment has come, which makes
            // the time a test needs easy to work out.
            p.timeBetweenPayments = platform::AnimationCurve::Constant(0, 100, 0.1f);
            p.lockedGroup = platform::Ref<platform::SceneObject>(locked);
            p.unlockTrigger = platform::Ref<characters::PlayerTrigger>(trigger);
            p.unlockedGroup = platform::Ref<platform::Animator>(animator);
            p.idProvider = platform::Ref<frame::IDProvider>(idp);
            p.playerScriptableResourceManager = slot;
        });
    }

    // Gives 0 before Purse() has been called, so a test may ask at any time.
    int PurseCash() const { return purse ? purse->GetResourceCount(cash) : 0; }
};

}  // namespace bistro::test
