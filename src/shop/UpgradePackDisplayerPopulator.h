#pragma once
// Fills one list of the upgrade screen with a card per pack: the machines or the workers of
// the screen's world, in the data's order.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "progression/WorldUpgradeData.h"
#include "shop/UpgradePackDisplayer.h"

namespace bistro::shop {

class UpgradePackDisplayerPopulator : public platform::Component {
public:
    static constexpr const char* kClassName = "UpgradePackDisplayerPopulator";

    platform::Ref<UpgradePackDisplayer> upgradePackDisplayerTemplate;
    progression::WorldUpgradeData::TypeEnum type =
        progression::WorldUpgradeData::TypeEnum::machines;
    platform::Ref<platform::SceneObject> upgradePackDisplayerParent;  // empty: this object
    std::vector<platform::Ref<UpgradePackDisplayer>> Displayers;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("upgradePackDisplayerTemplate",
                &UpgradePackDisplayerPopulator::upgradePackDisplayerTemplate);
        b.Field("type", &UpgradePackDisplayerPopulator::type);
        b.Field("upgradePackDisplayerParent",
                &UpgradePackDisplayerPopulator::upgradePackDisplayerParent);
        b.Rule("upgradePackDisplayerTemplate", "must name the card template",
               [](const UpgradePackDisplayerPopulator& p) {
                   return static_cast<bool>(p.upgradePackDisplayerTemplate);
               });
    }
};

}  // namespace bistro::shop
