/*
 * Reads the upgrade's level afresh at each query and keeps no copy of it.
 */
#pragma once
// Met once the upgrade has been bought at least once (stored level above 0).
#include "frame/scheduling/Condition.h"
#include "frame/upgrades/UpgradeInfo.h"

namespace bistro::progression {

class Condition_Upgrade : public frame::Condition {
public:
    static constexpr const char* kClassName = "Condition_Upgrade";

    // Not owned; null means not met.
    frame::UpgradeInfo* upgradeInfo = nullptr;

    bool ConditionMet() override { return upgradeInfo && upgradeInfo->Index() > 0; }
    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        frame::Condition::Describe(b);
        b.Field("upgradeInfo", &Condition_Upgrade::upgradeInfo);
        b.Rule("upgradeInfo", "must name an upgrade",
               [](const Condition_Upgrade& c) { return c.upgradeInfo != nullptr; });
    }

private:
    // Passes on each raise of Upgraded without testing the level, since the listener is not
    // removed after the first purchase.
    void OnUpgraded() { InvokeStateChanged(); }
};

}  // namespace bistro::progression
