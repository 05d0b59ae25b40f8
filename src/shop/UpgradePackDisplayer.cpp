/*
 * Draws a card for one upgrade pack and keeps a row for each of its upgrades. SetUpgradePack
 * stores the pack and its icon, then Refresh creates missing rows, fills them and switches between
 * the locked and unlocked look. The rows in UpgradeInfoDisplayers follow the order of the pack's
 * upgrades.
 */
#include "shop/UpgradePackDisplayer.h"

#include "platform/core/Application.h"
#include "shop/UpgradeInfoDisplayer.h"

namespace bistro::shop {

void UpgradePackDisplayer::SetUpgradePack(progression::UpgradePack* pack) {
    pack_ = pack;
    if (pack_) {
        if (platform::Image* i = icon.Get()) i->sprite = pack_->icon;
        if (platform::Image* i = lockedIcon.Get()) i->sprite = pack_->icon;
    }
    Refresh();
}

void UpgradePackDisplayer::OnEnabled() {
    // IsUnlocked is read only during a refresh, so this picks up a change made while the card was
    // hidden.
    Refresh();
}

void UpgradePackDisplayer::Refresh() {
    // A card may be enabled before it is given a pack.
    if (!pack_) return;
    const std::size_t count = pack_->upgrades.size();
    // Rows are made as needed and never deleted: a pack shown again reuses them.
    while (UpgradeInfoDisplayers.size() < count) {
        UpgradeInfoDisplayer* rowTemplate = upgradeInfoDisplayerTemplate.Get();
        // Leaving here and below also keeps the loop from running forever, since the list would
        // not grow.
        if (!rowTemplate) return;
        platform::SceneObject* parent = UpgradeInfoDisplayerParent.Get();
        platform::SceneObject* copy = platform::Application::Current().Instantiate(
            rowTemplate->sceneObject(), parent ? &parent->transform() : &transform());
        UpgradeInfoDisplayer* row = copy ? copy->GetComponent<UpgradeInfoDisplayer>() : nullptr;
        if (!row) return;
        UpgradeInfoDisplayers.emplace_back(row);
    }
    for (std::size_t i = 0; i < UpgradeInfoDisplayers.size(); ++i) {
        UpgradeInfoDisplayer* row = UpgradeInfoDisplayers[i].Get();
        if (!row) continue;
        if (i < count) {
            row->sceneObject().SetActive(true);
            row->Set(pack_->upgrades[i], pack_->IsUnlocked, this);
        } else {
            // A card with three rows that now shows a pack of two upgrades hides the third.
            row->sceneObject().SetActive(false);
        }
    }
    if (platform::Text* t = titleText.Get()) t->SetText(pack_->IsUnlocked ? pack_->title : "???");
    if (platform::Image* i = icon.Get()) i->sceneObject().SetActive(pack_->IsUnlocked);
    if (platform::Image* i = lockedIcon.Get()) i->sceneObject().SetActive(!pack_->IsUnlocked);
}

}  // namespace bistro::shop
