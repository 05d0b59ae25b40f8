/*
 * Copies the targets of the scene's other shelvers to the frenzy's reserved one, then switches
 * that worker on or off when the manager asks for an update. The first activation and the later
 * requests both run through UpdateShelver, which reads the manager's state afresh and ignores the
 * event's argument.
 */
#include "rewarded/FrenzyReservedShelver.h"

#include "characters/humanoids/Movement.h"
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
    // Repeated calls for the same shelver stop here, so its list is not rebuilt at each update;
    // naming another shelver builds a list for that one.
    if (!reserved || reserved == given_.Get()) return;
    std::vector<staff::Humanoid_Shelver::ShelverTarget> targets;
    // Targets are not compared, so one shared by two shelvers appears twice in the list.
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
    auto* shelver = o->GetComponent<staff::Humanoid_Shelver>();
    if (!f->IsEnabled()) {
        // The frenzy may end in the middle of a carry.
        if (shelver)
            shelver->SwitchOff();
        else
            o->SetActive(false);
        return;
    }
    const platform::SceneObject* idle = shelver ? shelver->idlePosition.Get() : nullptr;
    // Set before SetActive, so the object is already at its idle spot when it becomes active;
    // Movement gets the same position afterwards.
    if (idle) o->transform().SetPosition(idle->transform().position());
    o->SetActive(true);
    if (idle)
        if (auto* movement = o->GetComponent<characters::Movement>())
            movement->TeleportToPosition(idle->transform().position());
    // It comes in empty-handed, whatever it was given while it was away.
    if (shelver) shelver->EmptyHands();
}

}  // namespace bistro::rewarded
