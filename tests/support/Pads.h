#pragma once
// Pads built in code for tests of what counts, chains and offers them: an id, a price in the
// given resource, a trigger the test may invoke, and an unlocked group whose appear animation
// the test ends by calling InvokeUnlocked.
#include <string>

#include "characters/player/PlayerTrigger.h"
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/store/IDProvider_String.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "progression/Unlockable.h"

namespace bistro::test {

struct PadSpec {
    std::string id;
    int price = 100;
    bool isAdOnly = false;
    economy::ResourceInfo* resource = nullptr;
    economy::ScriptableResourceManager* purse = nullptr;
    bool active = true;
};

inline progression::Unlockable* MakePad(platform::Scene& scene, const PadSpec& spec) {
    platform::SceneObject* root = scene.CreateObject(spec.id);
    root->SetActive(spec.active);
    platform::SceneObject* unlocked = scene.CreateObject(spec.id + "-unlocked");
    unlocked->transform().SetParent(&root->transform());
    auto* animator = unlocked->AddComponent<platform::Animator>();
    platform::SceneObject* area = scene.CreateObject(spec.id + "-trigger");
    area->transform().SetParent(&root->transform());
    auto* trigger = area->AddComponent<characters::PlayerTrigger>();
    auto* idp = root->AddComponentWith<frame::IDProvider_String>(
        [&](frame::IDProvider_String& p) { p.id = spec.id; });
    return root->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& u) {
        u.unlockedGroup = animator;
        u.unlockTrigger = trigger;
        u.price = spec.price;
        u.isAdOnly = spec.isAdOnly;
        u.requiredResource = spec.resource;
        u.playerScriptableResourceManager = spec.purse;
        u.idProvider = platform::Ref<frame::IDProvider>(idp);
    });
}

// Unlocked as a player sees it: the unlock, then the end of the appear animation.
inline void UnlockFully(progression::Unlockable& pad) {
    pad.ForceUnlock();
    pad.InvokeUnlocked();
}

}  // namespace bistro::test
