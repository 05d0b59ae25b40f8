/*
 * Drives a crop's cycle from a single growth value. Update raises it frame by frame, SetGrowth
 * moves the plant and produces a crop when the value reaches 1, and EnterCallback gives the crop
 * away and sets the value back to 0, which lets Update run again.
 */
#include "kitchen/supply/FarmPatch.h"

#include <algorithm>

#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void FarmPatch::SetGrowth(float growth) {
    const float old = growth_;
    growth_ = growth;
    SceneObject* p = plant.Get();
    SceneObject* from = plantFrom.Get();
    SceneObject* to = plantTo.Get();
    if (p && from && to) {
        const float t = std::clamp(growth, 0.0f, 1.0f);
        const glm::vec3 a = from->transform().position();
        p->transform().SetPosition(a + (to->transform().position() - a) * t);
    }
    // Only the step from below 1 counts, so setting a ripe patch to 1 again adds no second crop.
    if (old < 1.0f && growth >= 1.0f) {
        GrowCrop();
        onGrown.Invoke();
    }
}

void FarmPatch::GrowCrop() {
    items::IItem* prototype = itemInfo ? itemInfo->Template() : nullptr;
    if (!prototype) {
        Log::Error("FarmPatch '{}' has no crop template to grow", sceneObject().name());
        return;
    }
    items::IItem* crop = prototype->Create();
    if (!crop) return;
    if (!items::ItemHelper::AddItemImmediate(crop, itemHolder.Get())) {
        Log::Warning("FarmPatch '{}': the crop holder refused the new crop", sceneObject().name());
        crop->sceneObject().SetActive(false);
    }
}

void FarmPatch::EnterCallback(items::HumanoidItemHolder* holder) {
    items::TypedItemHolder* patch = itemHolder.Get();
    // Capacity is checked before the release, so a character with full hands leaves the crop
    // untouched.
    if (!holder || !patch || !IsGrown() || !holder->HasCapacity()) return;
    items::IItem* crop = patch->ReleaseUsableItem();
    if (!crop) return;
    if (items::ItemHelper::AddItem(crop, holder, 0.0f)) {
        SetGrowth(0.0f);
        return;
    }
    // Refused by the character's own rule: the crop stays and the patch stays ripe.
    items::ItemHelper::AddItemImmediate(crop, patch);
}

void FarmPatch::OnCreated() {
    if (items::TypedItemHolder* patch = itemHolder.Get(); patch && itemInfo)
        patch->SetAllowedItems(itemInfo);
}

void FarmPatch::OnFirstActivated() {
    // Growth begins at 0, so this crosses the threshold and creates the first crop through the
    // usual path, raising onGrown too.
    SetGrowth(1.0f);
}

void FarmPatch::Update() {
    if (growth_ >= 1.0f) return;
    // With a duration of 10 seconds, a frame of 0.02 seconds adds 0.002. A duration of zero ripens
    // the patch in one update and avoids the division.
    const float step = growthDuration > 0.0f ? app().time().deltaTime / growthDuration : 1.0f;
    SetGrowth(std::clamp(growth_ + step, 0.0f, 1.0f));
}

}  // namespace bistro::kitchen
