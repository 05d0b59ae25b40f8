/*
 * Creates the cards of one upgrade list when the component is created. The packs come from the
 * UpgradeScreen found among the parents, and SetUpgradePack fills each copied card. This happens
 * once, so packs added to the data later get no card.
 */
#include "shop/UpgradePackDisplayerPopulator.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "shop/UpgradeScreen.h"

namespace bistro::shop {

void UpgradePackDisplayerPopulator::OnCreated() {
    const UpgradeScreen* screen = sceneObject().GetComponentInParent<UpgradeScreen>(true);
    const progression::WorldUpgradeData* data = screen ? screen->WorldUpgrades() : nullptr;
    UpgradePackDisplayer* cardTemplate = upgradePackDisplayerTemplate.Get();
    if (!data || !cardTemplate) {
        platform::Log::Warning("UpgradePackDisplayerPopulator '{}': no {}", sceneObject().name(),
                               data ? "card template" : "upgrade data");
        return;
    }
    const auto& packs =
        type == progression::WorldUpgradeData::TypeEnum::machines ? data->machines : data->workers;
    platform::SceneObject* parentObject = upgradePackDisplayerParent.Get();
    platform::Transform* parent = parentObject ? &parentObject->transform() : &transform();
    for (progression::UpgradePack* pack : packs) {
        // Skipped packs leave no gap: from A, null, B, the second entry of Displayers is B's card.
        if (!pack) continue;
        platform::SceneObject* copy =
            platform::Application::Current().Instantiate(cardTemplate->sceneObject(), parent);
        UpgradePackDisplayer* card = copy ? copy->GetComponent<UpgradePackDisplayer>() : nullptr;
        if (!card) continue;
        copy->SetActive(true);
        // Enabling the copy draws nothing while it has no pack; this call does the first fill.
        card->SetUpgradePack(pack);
        Displayers.emplace_back(card);
    }
}

}  // namespace bistro::shop
