#pragma once
// One card of the upgrade screen: a pack's icon and title over one row per upgrade. A pack
// whose station or worker is not in the world yet shows the locked icon and "???".
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UpgradePack.h"
#include "shop/UpgradeEffect.h"

namespace bistro::shop {

class UpgradeInfoDisplayer;

class UpgradePackDisplayer : public platform::Component {
public:
    static constexpr const char* kClassName = "UpgradePackDisplayer";

    platform::Ref<platform::Image> lockedIcon;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::SceneObject> UpgradeInfoDisplayerParent;
    platform::Ref<UpgradeInfoDisplayer> upgradeInfoDisplayerTemplate;
    // The effect that plays on the pack's target after an upgrade (may be empty: the screen
    // then comes back at once).
    platform::Ref<UpgradeEffect> effectTemplate;
    std::vector<platform::Ref<UpgradeInfoDisplayer>> UpgradeInfoDisplayers;

    progression::UpgradePack* UpgradePack() const { return pack_; }
    void SetUpgradePack(progression::UpgradePack* pack);
    void Refresh();

    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("lockedIcon", &UpgradePackDisplayer::lockedIcon);
        b.Field("icon", &UpgradePackDisplayer::icon);
        b.Field("titleText", &UpgradePackDisplayer::titleText);
        b.Field("UpgradeInfoDisplayerParent", &UpgradePackDisplayer::UpgradeInfoDisplayerParent);
        b.Field("upgradeInfoDisplayerTemplate",
                &UpgradePackDisplayer::upgradeInfoDisplayerTemplate);
        b.Field("effectTemplate", &UpgradePackDisplayer::effectTemplate);
        b.Method("Refresh", &UpgradePackDisplayer::Refresh);
    }

private:
    progression::UpgradePack* pack_ = nullptr;
};

}  // namespace bistro::shop
