#include "rewarded/FrenzyReservedShelver.h"

#include "characters/humanoids/Movement.h"
#include "items/IItem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "staff/Humanoid_Shelver.h"

namespace bistro::rewarded {

void FrenzyReservedShelver::OnFirstActivated() {
    frenzy::FrenzyManager* f = GetComponent<frenzy::FrenzyManager>();
    if (!f) {
        platform::Log::Error("FrenzyReservedShelver on {} has no FrenzyManager beside it",
                             sceneObject().name());
        return;
    }
    frenzy_ = platform::Ref<frenzy::FrenzyManager>(f);
    GiveTargets();
    Listen(f->ShelverUpdateRequested, [this](bool) { UpdateShelver(); });
    UpdateShelver();
}

void FrenzyReservedShelver::GiveTargets() {
    frenzy::FrenzyManager* f = frenzy_.Get();
    platform::SceneObject* o = f ? f->shelver.Get() : nullptr;
    auto* reserved = o ? o->GetComponent<staff::Humanoid_Shelver>() : nullptr;
    if (!reserved || reserved == given_.Get()) return;
    std::vector<staff::Humanoid_Shelver::ShelverTarget> targets;
    for (staff::Humanoid_Shelver* s : app().FindObjectsOfType<staff::Humanoid_Shelver>(true))
        if (s != reserved) targets.insert(targets.end(), s->targets.begin(), s->targets.end());
    reserved->targets = std::move(targets);
    given_ = platform::Ref<staff::Humanoid_Shelver>(reserved);
}

void FrenzyReservedShelver::UpdateShelver() {
    // A shelver named after the first activation gets its targets before it first works.
    GiveTargets();
    frenzy::FrenzyManager* f = frenzy_.Get();
    platform::SceneObject* o = f ? f->shelver.Get() : nullptr;
    if (!o) return;
    if (!f->IsEnabled()) {
        o->SetActive(false);
        return;
    }
    auto* shelver = o->GetComponent<staff::Humanoid_Shelver>();
    const platform::SceneObject* idle = shelver ? shelver->idlePosition.Get() : nullptr;
    if (idle) o->transform().SetPosition(idle->transform().position());
    o->SetActive(true);
    if (idle)
        if (auto* movement = o->GetComponent<characters::Movement>())
            movement->TeleportToPosition(idle->transform().position());
    // Whatever it held when the last frenzy ended is not carried into this one.
    if (staff::StaffItemHolder_Typed* hands = shelver ? shelver->ItemHolder() : nullptr)
        for (items::IItem* item : hands->ForceReleaseAllItems())
            item->sceneObject().SetActive(false);
}

}  // namespace bistro::rewarded
