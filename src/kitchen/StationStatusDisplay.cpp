/*
 * Polls the table and its manager in each LateUpdate and sets the ring and the need sign to match.
 * Nothing is remembered between refreshes, so the signs follow the station without listening to
 * its events.
 */
#include "kitchen/StationStatusDisplay.h"

#include "items/IItemInfo.h"
#include "kitchen/ChefManagerBase.h"

namespace bistro::kitchen {

using namespace bistro::platform;

namespace {
void Show(SceneObject* o, bool shown) {
    // Refresh runs every frame, so SetActive is called only on a real change.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

std::string StationStatusDisplay::NeedIcon() const {
    const SceneObject* sign = needSign.Get();
    const Image* icon = needIcon.Get();
    return sign && sign->activeSelf() && icon ? icon->sprite : std::string();
}

bool StationStatusDisplay::RingShown() const {
    const SceneObject* r = ring.Get();
    return r && r->activeSelf();
}

void StationStatusDisplay::Refresh() {
    const CookingTable* t = table.Get();
    const ChefManagerBase* manager = t ? t->ChefManager() : nullptr;
    const bool cooking = manager && manager->IsBusy();
    Show(ring.Get(), cooking);
    // A true `cooking` implies a manager, so RunProgress needs no check of its own.
    if (Image* fill = ringFill.Get()) fill->SetFillAmount(cooking ? manager->RunProgress() : 0.0f);

    std::string want;
    if (t && !cooking && t->HoldsPartialSet()) {
        for (const items::IItemInfo* kind : t->MissingIngredients()) {
            if (kind) {
                want = kind->Icon();
                break;
            }
        }
    }
    // A hidden sign keeps its last sprite, which is why NeedIcon looks at the sign's active state
    // first.
    if (Image* icon = needIcon.Get(); icon && !want.empty()) icon->sprite = want;
    Show(needSign.Get(), !want.empty());
}

void StationStatusDisplay::OnCreated() {
    if (!table) table = sceneObject().GetComponentInParent<CookingTable>(true);
}

void StationStatusDisplay::OnFirstActivated() {
    Refresh();
}

void StationStatusDisplay::LateUpdate() {
    Refresh();
}

}  // namespace bistro::kitchen
