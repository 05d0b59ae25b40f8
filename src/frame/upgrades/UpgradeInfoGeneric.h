#pragma once
// An upgrade whose levels hold values of type U. Level 0 is the starting level; the price
// of a level is what reaching it from the level below costs (level 0's is never used).
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Application.h"

namespace bistro::frame {

template <class U>
struct UpgradeState {
    U value{};
    UpgradeInfo::UpgradePriceStruct price;
    template <class B>
    static void Describe(B& b) {
        b.Field("value", &UpgradeState::value);
        b.Field("price", &UpgradeState::price);
    }
};

template <class U>
class UpgradeInfoGeneric : public UpgradeInfo {
public:
    std::vector<UpgradeState<U>> values;

    // A negative stored level reads as level 0 and is left alone; one past the table is
    // clamped and written back, so a shortened table heals the save on the next read.
    U CurrentValue() {
        if (values.empty()) return U{};
        const int stored = Index();
        if (stored < 0) return values.front().value;
        const int level = std::min(stored, Steps() - 1);
        if (level != stored) SetIndex(level);
        return values[static_cast<std::size_t>(level)].value;
    }
    U NextValue() {
        if (!HasUpgrade()) return CurrentValue();
        return values[static_cast<std::size_t>(Level() + 1)].value;
    }
    U MinValue() const { return values.empty() ? U{} : values.front().value; }
    U MaxValue() const { return values.empty() ? U{} : values.back().value; }
    operator U() { return CurrentValue(); }

    int Steps() const override { return static_cast<int>(values.size()); }
    bool HasUpgrade() const override { return !values.empty() && Level() < Steps() - 1; }
    int UpgradePrice() const override {
        return HasUpgrade() ? values[static_cast<std::size_t>(Level() + 1)].price.coin : 0;
    }
    std::string CurrentValueString() override { return ToText(CurrentValue()); }
    std::string NextValueString() override {
        return HasUpgrade() ? ToText(NextValue()) : std::string();
    }

    template <class B>
    static void Describe(B& b) {
        UpgradeInfo::Describe(b);
        b.Field("values", &UpgradeInfoGeneric::values);
        b.Rule("values", "must hold at least one level",
               [](const UpgradeInfoGeneric& u) { return !u.values.empty(); });
    }

protected:
    static std::string ToText(U v) { return fmt::format("{}", v); }
};

}  // namespace bistro::frame
