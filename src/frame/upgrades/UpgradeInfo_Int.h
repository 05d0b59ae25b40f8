/*
 * Adds the display type and label to the generic upgrade and builds the single comparison row from
 * them. The two concrete classes at the end only fix the value type and supply the class name.
 */
#pragma once
// Upgrades with whole-number levels (capacities, counts) and with fractional ones
// (durations, speeds). `type` and `label` describe the value on the upgrade screen.
#include "frame/upgrades/UpgradeInfoGeneric.h"

namespace bistro::frame {

using UpgradeItemTypeEnum = UpgradeInfo::UpgradeItem::UpgradeItemTypeEnum;

template <class U>
class UpgradeInfoTyped : public UpgradeInfoGeneric<U> {
public:
    UpgradeItemTypeEnum type = UpgradeItemTypeEnum::time;
    std::string label;

    std::vector<UpgradeInfo::UpgradeItem> GetUpgradeItems() override {
        UpgradeInfo::UpgradeItem item;
        item.label = label;
        item.type = type;
        // The maximum is the last level's value, not the largest in the table. With values 2, 4, 8
        // at level 1 the ratios are 0.5 and 1. A maximum of 0 gives ratio 0 instead of a division
        // by zero.
        const float max = static_cast<float>(this->MaxValue());
        item.currentValue = this->CurrentValueString();
        item.currentRatio = max != 0 ? static_cast<float>(this->CurrentValue()) / max : 0.0f;
        // At the last level this text is empty, while NextValue falls back to the current value,
        // so both ratios are then equal.
        item.upgradedValue = this->NextValueString();
        item.upgradedRatio = max != 0 ? static_cast<float>(this->NextValue()) / max : 0.0f;
        return {item};
    }

    template <class B>
    static void Describe(B& b) {
        UpgradeInfoGeneric<U>::Describe(b);
        b.Field("type", &UpgradeInfoTyped::type);
        b.Field("label", &UpgradeInfoTyped::label);
    }
};

using UpgradeState_Int = UpgradeState<int>;
using UpgradeState_Float = UpgradeState<float>;

class UpgradeInfo_Int : public UpgradeInfoTyped<int> {
public:
    static constexpr const char* kClassName = "UpgradeInfo_Int";
};

class UpgradeInfo_Float : public UpgradeInfoTyped<float> {
public:
    static constexpr const char* kClassName = "UpgradeInfo_Float";
};

}  // namespace bistro::frame
